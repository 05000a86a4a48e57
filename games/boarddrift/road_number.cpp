#include "games/boarddrift/road_number.h"

#include <algorithm>
#include <string>

#include "games/boarddrift/board_drift_art.h"
#include "games/boarddrift/level_controller.h"
#include "platform/object/game_object.h"

using namespace platform;

namespace BoardDrift {

namespace {
constexpr int kMaxDigits = 3;
}

void RoadNumber::Awake() {
  initialScaleX_ = transform().localScale().x;
  for (int i = 0; i < kMaxDigits; ++i) {
    auto& digit = GameObject::Create("Digit", &gameObject()).AddComponent<SpriteRenderer>();
    digit.size = digitSize;
    digit.color = color;
    digit.sortingOrder = sortingOrder;
    digits_.push_back(digit);
  }
}

void RoadNumber::OnEnable() {
  if (GameObject* piece = gameObject().parent()) {
    const Vec3 s = transform().localScale();
    transform().SetLocalScale({piece->transform().localScale().x * initialScaleX_, s.y, s.z});
  }
  transform().SetRotation(Quat::Identity());
  if (LevelController* road = LevelController::instance()) Show(road->roadTurnsCurrent());
}

void RoadNumber::Show(int n) {
  const std::string text = std::to_string(std::clamp(n, 0, 999));
  const float width = digitSize.x * 1.15f;
  for (size_t i = 0; i < digits_.size(); ++i) {
    SpriteRenderer* digit = digits_[i].get();
    if (!digit) continue;
    const bool used = i < text.size();
    digit->gameObject().SetActive(used);
    if (!used) continue;
    digit->sprite = board_drift_art::Digit(text[i] - '0');
    const float x = (float(i) - float(text.size() - 1) / 2) * width;
    digit->transform().SetLocalPosition({x, 0, 0});
  }
}

}  // namespace BoardDrift
