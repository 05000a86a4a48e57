#include "games/arcade/gravityspace/gravity_space_spaceman.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/easing.h"

using namespace platform;

namespace games::gravityspace {

void GravitySpace_Spaceman::Update() {
  if (TapPressed()) Flip();
}

// The session's start flag is not consulted; a press while time stands still (the start and
// pause screens) is a tap on their buttons.
bool GravitySpace_Spaceman::TapPressed() const {
  return Input::GetMouseButtonDown(0) &&
         Input::mousePosition().y < kTapAreaTop * float(Screen::height()) && Time::timeScale() > 0;
}

void GravitySpace_Spaceman::Flip() {
  if (!rb) return;
  rb->SetGravityScale(-rb->gravityScale());
  if (FlipRoutine) StopCoroutine(FlipRoutine);
  FlipRoutine = StartCoroutine(TurnOver());
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("whoosh"), {});
}

void GravitySpace_Spaceman::FixedUpdate() {
  if (!rb) return;
  Vec2 p = rb->position();
  rb->SetPosition({p.x + kSpeed * Time::fixedDeltaTime(), p.y});
  if (CameraTr)
    CameraTr->SetPosition(
        {p.x + kSpeed * Time::fixedDeltaTime() + kCameraLead, 0, transform().position().z - 10});
}

// The figure ends the way gravity now pulls: upside down while pulled up. (Turning towards the
// opposite of the current scale would leave it upside down under normal gravity after two
// quick taps.)
Routine GravitySpace_Spaceman::TurnOver() {
  float t = 0;
  const float start = Body ? Body->localScale().y : 1;
  const float goal = rb && rb->gravityScale() < 0 ? -1.0f : 1.0f;
  while (Body) {
    if (t >= 1) {
      Body->SetLocalScale({1, goal, 1});
      break;
    }
    t += kTurnRate * Time::deltaTime();
    Body->SetLocalScale({1, Easing::EaseInOutQuad(start, goal, t), 1});
    co_await NextFrame();
  }
  FlipRoutine = {};
}

}  // namespace games::gravityspace
