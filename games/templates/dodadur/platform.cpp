/*
 * Runs a platform from set-up to removal. Start picks its look and sideways place and begins the
 * rise; later a landing is reported through a static event that all platforms share, and a trigger
 * tagged wall destroys the object.
 */
#include "games/templates/dodadur/platform.h"

#include "platform/object/game_object.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/collision3d.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"
#include "platform/util/random.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::dodadur {

Event<> Platform::OnCollideWithPlayer;

namespace {
// The event is static, so without this hook its listeners would stay on after an app restart.
const bool kStaticsReset = OnAppRestart([] { Platform::OnCollideWithPlayer.RemoveAll(); });
}  // namespace

void Platform::Start() {
  if (_renderer && _data) _renderer->material = _data->GetRandomMaterial();
  if (gameObject().childCount() > 0) {
    Transform& body = gameObject().Child(0).transform();
    Vec3 p = body.localPosition();
    // The upper bound is left out of an int range, hence the + 1: with maxPosX 5, Range(-5, 6)
    // gives -5 to 5.
    p.x = float(Random::Range(-maxPosX, maxPosX + 1));
    body.SetLocalPosition(p);
    childPos = p;
  }
  // The tween moves the renderer's own object, so a collider on the body is in its final place
  // from the start.
  if (_renderer)
    Engine::Current()
        .Get<TweenRunner>()
        .LocalMoveTo(_renderer->transform(), Axis::Y, kRestY, kRiseSeconds)
        .SetEase(Ease::OutQuad);
}

void Platform::OnCollisionEnter(const Collision3D& collision) {
  // Only the first contact is looked at, and its normal must point exactly down; a hit on a side
  // has another y and scores nothing.
  if (collision.contacts.empty() || collision.contacts[0].normal.y != -1) return;
  if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  OnCollideWithPlayer.Invoke();
  if (_splatFx) {
    _splatFx->transform().SetPosition(collision.contacts[0].point + Vec3{0, 0.01f, 0});
    _splatFx->Play();
  }
}

void Platform::OnTriggerEnter(Collider3D& other) {
  if (other.gameObject().CompareTag("wall")) Destroy(gameObject());
}

}  // namespace games::dodadur
