#include "games/arcade/dadivuzer/dadivu_zer_knife.h"

#include <cmath>

#include "games/arcade/dadivuzer/dadivu_zer.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/scene/engine.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

namespace games::dadivuzer {

using namespace platform;

namespace {
// How far the knife's pivot sits out of the wheel's surface point it entered, along its path.
constexpr float kStickDepth = 0.3f;
}  // namespace

void DadivuZer_Knife::OnTriggerEnter2D(Collider2D& other) {
  // A knife in the wheel only waits to be met: the thrown knife is the one that meets it (and
  // its own overlap with the wheel must not stick it twice).
  if (DadivuZer::GameLosed || stuck_ || !DadivuZer::instance) return;
  if (!other.gameObject().CompareTag(kCircleTag)) return Fail();
  Vec3 place = (other.transform().position() - transform().position()).Normalized() * -kStickDepth;
  // A knife that meets the wheel and a stuck knife in the same step, or would sit on one, fails:
  // the wheel's contact may simply have come first.
  if (MeetsAnythingButTheWheelAt(place)) return Fail();
  StickInto(place);
}

bool DadivuZer_Knife::MeetsAnythingButTheWheelAt(Vec3 place) const {
  auto* box = GetComponent<BoxCollider2D>();
  if (!box) return false;
  // A thrown knife flies upright, so its box is the query's axis-aligned box.
  Vec3 scale = transform().lossyScale();
  Vec2 size{box->size().x * std::fabs(scale.x), box->size().y * std::fabs(scale.y)};
  for (Collider2D* c :
       Engine::Current().Get<Physics2D>().OverlapBoxAll(place.xy() + box->offset(), size))
    if (c != box && !c->gameObject().CompareTag(kCircleTag)) return true;
  return false;
}

void DadivuZer_Knife::StickInto(Vec3 place) {
  stuck_ = true;
  if (RB) RB->SetVelocity({0, 0});
  gameObject().SetParent(DadivuZer::instance->CurCircle.get());
  transform().SetPosition(place);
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

}  // namespace games::dadivuzer
