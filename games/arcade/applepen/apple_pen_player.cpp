#include "games/arcade/applepen/apple_pen_player.h"

#include "core/session/games_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::applepen {

Ref<ApplePen_Player> ApplePen_Player::instance;

namespace {
const bool kStaticsReset = OnAppRestart([] { ApplePen_Player::instance = nullptr; });
}  // namespace

void ApplePen_Player::Start() { instance = this; }

void ApplePen_Player::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void ApplePen_Player::Update() {
  if (ThrowPressed()) Throw();
}

// A press on the pause screen (time stopped) is the player's tap on its Continue button, not a
// throw.
bool ApplePen_Player::ThrowPressed() const {
  return Input::GetMouseButtonDown(0) &&
         Input::mousePosition().y < kTapAreaTop * float(Screen::height()) &&
         core::GamesManager::GameStarted && Time::timeScale() > 0;
}

void ApplePen_Player::Throw() {
  if (!penTemplate || !positionPen) return;
  GameObject& pen = Instantiate(penTemplate, positionPen->position(), Quat::Identity());
  if (auto* body = pen.GetComponent<Rigidbody2D>()) {
    body->SetBodyType(RigidbodyType2D::Dynamic);
    // Strength times the frame's time: the throw speed is tuned on a 60 Hz frame.
    Vec3 up = transform().up() * (float(speedPen) * Time::deltaTime());
    body->SetVelocity({up.x, up.y});
  }
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("whoosh"), {});
  Destroy(pen, kPenLifetime);
}

}  // namespace games::applepen
