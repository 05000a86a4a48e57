/*
 * Shows the board's picture as the item chosen in the shop, copied every frame, and removes the
 * start line once the board passes it; both are hidden while the shop is open.
 */
#include "games/boarddrift/car_sprite.h"

#include "games/boarddrift/shop_handler.h"
#include "games/boarddrift/shop_item.h"
#include "games/boarddrift/vantor_game_manager.h"
#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::boarddrift {

namespace {
bool InShop() {
  return VantorGameManager::instance && VantorGameManager::instance->gameState == GameState::shop;
}
}  // namespace

void CarSprite::LateUpdate() {
  if (!sprite) return;
  sprite->SetEnabled(!InShop());
  ShopHandler* shop = ShopHandler::instance.get();
  if (shop && shop->shopItemToUse && shop->shopItemToUse->sprite)
    sprite->sprite = shop->shopItemToUse->sprite->sprite;
}

void StartLine::Update() {
  if (sprite) sprite->SetEnabled(!InShop());
  if (passed_ || !board || board->position().y < transform().position().y) return;
  // Set first so that the shrink and the delayed removal are started once.
  passed_ = true;
  Engine::Current().Get<TweenRunner>().ScaleTo(transform(), Vec3{0, 1, 1}, 0.6f);
  // The 3 s delay outlasts the 0.6 s shrink.
  Destroy(gameObject(), 3);
}

}  // namespace games::boarddrift
