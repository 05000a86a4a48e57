#include "games/arcade/dadivuzer/dadivu_zer_knife.h"

#include <cmath>

#include "games/arcade/dadivuzer/dadivu_zer.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/scene/engine.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;

namespace {
// How far the knife's pivot sits out of the wheel's surface point it entered, along its path.
constexpr float kStickDepth = 0.3f;
}  // namespace

void DadivuZer_Knife::OnTriggerEnter2D(Collider2D& other) {
  // A knife in the wheel only waits to be met: the thrown knife is the one that meets it (and
  // its own overlap with the wheel must not stick it twice).
  if (DadivuZer::GameLosed || stuck_ || !DadivuZer::instance) return;
  if (other.gameObject().CompareTag(kCircleTag))
    StickInto(other);
  else
    Fail();
}

void DadivuZer_Knife::StickInto(Collider2D& circle) {
  stuck_ = true;
  if (RB) RB->SetVelocity({0, 0});
  gameObject().SetParent(DadivuZer::instance->CurCircle.get());
  Vec3 toCircle = circle.transform().position() - transform().position();
  Vec3 direction = toCircle.Normalized();
  transform().SetPosition(direction * -kStickDepth);
  // Later knives meet this one through its trigger.
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetTrigger(true);
  Engine::Current().Get<Haptics>().Play(HapticPattern::LightImpact);
  DadivuZer::instance->KnifeStuck();
}

void DadivuZer_Knife::Fail() {
  if (RB) {
    RB->SetBodyType(RigidbodyType2D::Dynamic);
    RB->SetVelocity({0, 0});
    float x = float(Random::Range(-1, 1));
    RB->AddForce(Vec2{x, -5}.Normalized(), ForceMode2D::Impulse);
  }
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  gameObject().SetParent(nullptr);
  Engine::Current().Get<Haptics>().Play(HapticPattern::Failure);
  DadivuZer::instance->StartCoroutine(DadivuZer::instance->Lose());
}
