/*
 * Keeps a board's unlocked flag and its tint in step: the flag comes from the stored names at
 * start and is raised by a purchase, which the shop handler then records.
 */
#include "games/boarddrift/shop_item.h"

#include <algorithm>

#include "games/boarddrift/shop_handler.h"
#include "platform/object/game_object.h"

using namespace platform;

namespace games::boarddrift {

Ref<ShopItemContainer> ShopItemContainer::instance;

void ShopItem::Awake() {
  if (!sprite) sprite = gameObject().GetComponentInChildren<Image>(true);
  originalScale = transform().localScale();
}

void ShopItem::Start() {
  if (ShopHandler::instance) {
    auto names = ShopHandler::instance->GetBoughtItemsNames();
    unlocked = std::find(names.begin(), names.end(), gameObject().name()) != names.end();
  }
  // The lookup above overwrites the flag, so the default is added after it; otherwise a default
  // board whose name is not stored would start locked.
  unlocked = unlocked || unlockedByDefault;
  if (sprite) sprite->SetColor(unlocked ? Color::White() : kLockedTint);
}

void ShopItem::Buy() {
  unlocked = true;
  if (sprite) sprite->SetColor(Color::White());
  if (ShopHandler::instance) ShopHandler::instance->UnlockShopItem(*this);
}

}  // namespace games::boarddrift
