#include "games/arcade/balljump/ball_jump_game.h"

#include <cassert>

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/balljump/ball_jump_ball.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "platform/util/random.h"

namespace games::balljump {

using namespace platform;

namespace {
constexpr float kSegmentWidth = 0.6f;
constexpr float kBlendSpeed = 8;  // the smooth recolouring takes 1/8 s
}  // namespace

void BallJumpGame::Start() {
  assert(camera && BallRB && "BallJumpGame needs its camera and ball");
  const float w = float(Screen::width()), top = kFieldTop * float(Screen::height());
  // The field ends where the camera's view does: above the ad banner's strip.
  const float bottom = camera->pixelRect().y;
  upperLeft_ = camera->ScreenToWorldPoint({0, top, 0}).xy();
  upperRight_ = camera->ScreenToWorldPoint({w, top, 0}).xy();
  lowerLeft_ = camera->ScreenToWorldPoint({0, bottom, 0}).xy();
  lowerRight_ = camera->ScreenToWorldPoint({w, bottom, 0}).xy();
  SetupWall(*LeftWall_3, true);
  SetupWall(*RightWall_3, false);
  UpdateBallColor(false);
}

void BallJumpGame::Update() {
  // A press on the pause screen (time stopped) is meant for its Continue button.
  if (!core::GamesManager::GameStarted || Time::timeScale() <= 0 || !Input::GetMouseButtonDown(0))
    return;
  if (Input::mousePosition().y >= kTapAreaTop * float(Screen::height())) return;
  if (!gameStarted_) {
    if (core::InGameUi::instance) core::InGameUi::instance->HideTutorial();
    BallRB->SetGravityScale(kPlayGravity);  // the ball floats until the first counted tap
    gameStarted_ = true;
  }
  if (auto* ball = BallRB->GetComponent<BallJump_Ball>()) ball->AddForce();
}

std::vector<GameObject*> BallJumpGame::WallsOfSide(bool isLeft) const {
  const auto& versions = isLeft ? std::vector{LeftWall_3, LeftWall_4, LeftWall_5}
                                : std::vector{RightWall_3, RightWall_4, RightWall_5};
  std::vector<GameObject*> out;
  for (const auto& wall : versions)
    if (wall) out.push_back(wall.get());
  return out;
}

void BallJumpGame::SetupWall(GameObject& parent, bool isLeft) {
  for (GameObject* wall : WallsOfSide(isLeft)) wall->SetActive(false);
  parent.SetActive(true);
  (isLeft ? curLeftWall_ : curRightWall_) = parent;

  const int n = int(parent.childCount());
  assert(n <= int(colors.size()) && "colors needs an entry for every segment of a wall");
  const float h = upperRight_.y - lowerRight_.y;
  // The field is centred on x = 0, so the right wall mirrors the left one.
  const float x = isLeft ? upperLeft_.x : -upperLeft_.x;
  for (int i = 0; i < n; ++i) {
    Transform& segment = parent.Child(i).transform();
    segment.SetPosition({x, lowerLeft_.y + h / float(n) * float(i), 0});
    segment.SetLocalScale({kSegmentWidth, h / float(n), 0});
  }
  // The top segment reaches well above the field, so the ball cannot fly over the wall.
  if (n > 0) parent.Child(n - 1).transform().SetLocalScale({kSegmentWidth, h * 0.5f, 0});
  StartCoroutine(UpdateWallColors(parent, false));
}

Routine BallJumpGame::UpdateWallColors(GameObject& WallParent, bool smooth) {
  std::vector<Ref<SpriteRenderer>> segments;
  for (const auto& child : WallParent.children())
    segments.emplace_back(child->GetComponent<SpriteRenderer>());
  const int n = int(segments.size());

  // Stepping by 1..n-1 (mod n) never lands on the same entry twice in a row.
  std::vector<Color> from, to;
  int a = Random::Range(0, n);
  for (int i = 0; i < n; ++i) {
    to.push_back(colors[size_t(a)]);
    a = (a + Random::Range(1, n)) % n;
    from.push_back(segments[size_t(i)] ? segments[size_t(i)]->color : to.back());
  }

  // The end of a blend is the palette colour itself, so that colours compare exactly.
  auto paint = [&](float t) {
    for (int i = 0; i < n; ++i)
      if (auto* s = segments[size_t(i)].get())
        s->color = t >= 1 ? to[size_t(i)] : Color::Lerp(from[size_t(i)], to[size_t(i)], t);
  };
  if (!smooth) {
    paint(1);
    co_return;
  }
  float t = 0;
  while (t < 1) {
    t += kBlendSpeed * Time::deltaTime();
    paint(mathf::Clamp01(t));
    co_await NextFrame();
  }
}

void BallJumpGame::UpdateBallColor(bool isLeft) {
  GameObject* wall = isLeft ? curLeftWall() : curRightWall();
  if (!wall || wall->childCount() == 0) return;
  auto* segment =
      wall->Child(size_t(Random::Range(0, int(wall->childCount())))).GetComponent<SpriteRenderer>();
  if (!segment) return;
  const Color c = segment->color;
  if (auto* sprite = BallRB->GetComponent<SpriteRenderer>()) sprite->color = c;
  for (auto* effect : {BallPS.get(), BallPsLose.get()})
    if (effect) effect->startColor = effect->startColorAlt = c;
}

void BallJumpGame::Lose() {
  if (BallPsLose) {
    BallPsLose->Stop();  // so that a second loss bursts again
    BallPsLose->Play();
  }
  if (auto* sprite = BallRB->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
  BallRB->SetGravityScale(0);
  if (!core::GamesManager::instance || !core::InGameUi::instance) return;
  if (core::GamesManager::Score < core::GamesManager::instance->neededScore)
    core::InGameUi::instance->ShowLoseUi();
  else
    core::InGameUi::instance->ShowWinUi();
}

}  // namespace games::balljump
