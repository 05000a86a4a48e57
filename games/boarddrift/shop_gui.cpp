/*
 * Drives the shop screen by polling: each LateUpdate reads ShopHandler's selected item and
 * rewrites texts and buttons from it. The click handlers therefore change only the shop, score or
 * menu state, and the display catches up on a later LateUpdate.
 */
#include "games/boarddrift/shop_gui.h"

#include "games/boarddrift/gui_manager.h"
#include "games/boarddrift/score_handler.h"
#include "games/boarddrift/shop_handler.h"
#include "games/boarddrift/shop_item.h"
#include "games/boarddrift/sounds_manager.h"

using namespace platform;

namespace games::boarddrift {

Ref<ShopGUI> ShopGUI::instance;

namespace {
void Show(const Ref<GameObject>& o, bool on) {
  // SetActive is called just on a change, since this runs every frame.
  if (o && o->activeSelf() != on) o->SetActive(on);
}
void ButtonSound() {
  if (SoundsManager::instance) SoundsManager::instance->PlayMenuButtonSound();
}
}  // namespace

void ShopGUI::Start() {
  // Both buttons stay hidden until LateUpdate finds a selected item to choose between them.
  Show(unlockButton, false);
  Show(playButton, false);
}

void ShopGUI::LateUpdate() {
  ShopHandler* shop = ShopHandler::instance.get();
  ShopItem* item = shop ? shop->selectedItem.get() : nullptr;
  // Without a selection the screen keeps what it last showed.
  if (!item) return;
  if (selectedItemText) selectedItemText->SetText(item->gameObject().name());
  if (selectedItemPriceText) selectedItemPriceText->SetText(std::to_string(item->price));
  if (specialPointsText && ScoreHandler::instance)
    specialPointsText->SetText(std::to_string(ScoreHandler::instance->specialPoints()));
  if (selectedItemPriceText)
    Show(Ref<GameObject>(selectedItemPriceText->gameObject()), !item->unlocked);
  Show(bottomSpecialPointImage, !item->unlocked);
  Show(unlockButton, !item->unlocked);
  Show(playButton, item->unlocked);
}

void ShopGUI::onUnlockButtonClick() {
  ButtonSound();
  ShopHandler* shop = ShopHandler::instance.get();
  ShopItem* item = shop ? shop->selectedItem.get() : nullptr;
  ScoreHandler* score = ScoreHandler::instance.get();
  // A balance equal to the price is enough: 50 stars buy a board priced 50.
  if (item && score && score->specialPoints() >= item->price) item->Buy();
}

void ShopGUI::onPlayButtonClick() {
  ButtonSound();
  if (GUIManager::instance) GUIManager::instance->ShowMainMenuGUI();
  ShopHandler* shop = ShopHandler::instance.get();
  if (!shop) return;
  // Deactivate puts back the game state from before the shop opened. Ownership is not tested here,
  // because LateUpdate shows the play button just for an unlocked item.
  shop->Deactivate();
  if (shop->selectedItem) shop->SetShopItemToUse(*shop->selectedItem);
}

void ShopGUI::OnBackButtonClick() {
  ButtonSound();
  if (GUIManager::instance) GUIManager::instance->ShowMainMenuGUI();
  // Unlike play, going back leaves the board in use as it was.
  if (ShopHandler::instance) ShopHandler::instance->Deactivate();
}

}  // namespace games::boarddrift
