/*
 * Builds three digit sprites once in Awake and then reuses them: OnEnable rights the number and
 * shows the current turn count, and Flash restyles the same sprites from the fields digitSize and
 * color.
 */
#include "games/boarddrift/road_number.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/boarddrift/board_drift_art.h"
#include "games/boarddrift/level_controller.h"
#include "games/boarddrift/tags.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/palette.h"

using namespace platform;

namespace games::boarddrift {

namespace {
constexpr int kMaxDigits = 3;
}

void RoadNumber::Awake() {
  // Kept from before any mirroring, because OnEnable overwrites the x scale; multiplying the live
  // scale instead would flip the number again at every mirrored reuse.
  initialScaleX_ = transform().localScale().x;
  animator_ = GetComponent<Animator>();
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

void RoadNumber::OnTriggerEnter2D(Collider2D& other) {
  if (animator_ && other.gameObject().CompareTag(Tags::Player)) animator_->SetTrigger("Play");
}

void RoadNumber::Flash(float t) {
  // Half a sine wave: 0 at t 0, 1 at t 0.5 and about 0 again at t 1, so a last call with 1 leaves
  // the digits plain. At the peak a width of 0.4 becomes 0.58.
  const float swell = std::sin(mathf::Clamp01(t) * mathf::Pi);
  for (auto& digit : digits_) {
    if (!digit) continue;
    digit->size = digitSize * (1 + 0.45f * swell);
    digit->color = Color::Lerp(color, palette::Gold, swell);
  }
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
    digit->sprite = sprites::Digit(text[i] - '0');
    // Centres the digits in use: with a width of 0.46, 42 puts them at -0.23 and 0.23, and a lone
    // 7 sits at 0.
    const float x = (float(i) - float(text.size() - 1) / 2) * width;
    digit->transform().SetLocalPosition({x, 0, 0});
  }
}

}  // namespace games::boarddrift
