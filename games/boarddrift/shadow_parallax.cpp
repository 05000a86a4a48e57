/*
 * Builds or reuses a child sprite in Awake, then copies the object's own sprite, size and order
 * onto it in Place. LateUpdate repeats the copy when isUpdate is set and switches the shadow off
 * in the shop state.
 */
#include "games/boarddrift/shadow_parallax.h"

#include "games/boarddrift/vantor_game_manager.h"
#include "platform/object/game_object.h"

using namespace platform;

namespace games::boarddrift {

void ShadowParallax::Awake() {
  // An existing child of that name is reused, so no second shadow is created.
  GameObject* child = gameObject().FindChild(kShadowName);
  if (!child) child = &GameObject::Create(kShadowName, &gameObject());
  shadow_ = child->GetComponent<SpriteRenderer>();
  if (!shadow_) shadow_ = child->AddComponent<SpriteRenderer>();
  child->transform().SetLocalRotation(Quat::Identity());
  child->transform().SetLocalScale(Vec3::One());
  Place();
}

void ShadowParallax::OnEnable() {
  if (isUpdateOnEnable) Place();
}

void ShadowParallax::LateUpdate() {
  if (isUpdate) Place();
  if (shadow_)
    shadow_->SetEnabled(!(VantorGameManager::instance &&
                          VantorGameManager::instance->gameState == GameState::shop));
}

void ShadowParallax::Place() {
  const SpriteRenderer* own = GetComponent<SpriteRenderer>();
  if (!own || !shadow_) return;
  shadow_->sprite = own->sprite;
  shadow_->size = own->size;
  shadow_->color = Color::Black().WithAlpha(0.3f);
  // One order lower draws the shadow behind its own sprite.
  shadow_->sortingOrder = own->sortingOrder - 1;
  const Vec3 p = transform().position();
  // A world position keeps the offset from turning with the object; a rotation needs another Place
  // to correct it.
  shadow_->transform().SetPosition({p.x + offset.x, p.y + offset.y, p.z + depth});
}

}  // namespace games::boarddrift
