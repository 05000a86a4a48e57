/*
 * Holds the shop's list of boards, which ones are bought, which is in use and which is selected.
 * Purchases and the board in use are stored in Prefs by object name, so renaming a board's object
 * loses its link to the saved data. Scroll, DragBy and SnapToNearest set the row's target or
 * position, and Update moves the row and derives selectedItem from where it stands.
 */
#include "games/boarddrift/shop_handler.h"

#include <algorithm>
#include <cmath>

#include "games/boarddrift/score_handler.h"
#include "games/boarddrift/shop_item.h"
#include "games/boarddrift/vantor_game_manager.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/util/log.h"

using namespace platform;

namespace games::boarddrift {

Ref<ShopHandler> ShopHandler::instance;

void ShopHandler::Awake() { instance = this; }

void ShopHandler::Start() {
  // The first list entry is the default board, which counts as owned without a purchase.
  if (!shopItems.empty()) defaulShopItem = shopItems.front();
  FindShopItemToUse();
}

void ShopHandler::FindShopItemToUse() {
  const std::string first = defaulShopItem ? defaulShopItem->gameObject().name() : "";
  const std::string wanted = Prefs::GetString(shopItemToUseKeyString, first);
  const auto bought = GetBoughtItemsNames();
  bool unknownBought = false;
  for (const std::string& name : bought)
    unknownBought |= std::none_of(shopItems.begin(), shopItems.end(), [&](const Ref<ShopItem>& i) {
      return i && i->gameObject().name() == name;
    });
  if (unknownBought)
    log::Warning("Board Drift: \"" + boughtShopItemsKeyString +
                 "\" names a board the shop does not have; it is ignored");
  // Set before the search, so a stored name that is unknown or not owned falls back to the
  // default.
  shopItemToUse = defaulShopItem;
  for (auto& item : shopItems) {
    if (!item || item->gameObject().name() != wanted) continue;
    const bool owned = item == defaulShopItem || item->unlockedByDefault ||
                       std::find(bought.begin(), bought.end(), wanted) != bought.end();
    if (owned) {
      shopItemToUse = item;
      return;
    }
  }
  // With nothing stored, wanted equals first and no warning is logged.
  if (wanted != first)
    log::Warning("Board Drift: \"" + shopItemToUseKeyString + "\" is no board the player has; " +
                 "playing the first board");
}

void ShopHandler::Activate() {
  if (shopScreen) shopScreen->SetActive(true);
  if (scrollInput) scrollInput->SetEnabled(true);
  if (VantorGameManager* manager = VantorGameManager::instance.get()) {
    // The state must be saved before it is overwritten, as Deactivate restores it. Call the two in
    // pairs: a second Activate would save the shop state itself.
    gameStateBeforeOpen = manager->gameState;
    manager->gameState = GameState::shop;
  }
}

void ShopHandler::Deactivate() {
  if (VantorGameManager* manager = VantorGameManager::instance.get())
    manager->gameState = gameStateBeforeOpen;
  if (scrollInput) scrollInput->SetEnabled(false);
  if (shopScreen) shopScreen->SetActive(false);
}

std::vector<std::string> ShopHandler::GetBoughtItemsNames() const {
  std::vector<std::string> names;
  const std::string stored = Prefs::GetString(boughtShopItemsKeyString, "");
  size_t start = 0;
  // Each name ends at a comma. "A,B," gives A and B, and start then equals the size, so no empty
  // name follows; "A,B" gives the same through the tail check below. An empty string gives an
  // empty list.
  for (size_t comma; (comma = stored.find(',', start)) != std::string::npos; start = comma + 1)
    names.push_back(stored.substr(start, comma - start));
  if (start < stored.size()) names.push_back(stored.substr(start));
  return names;
}

void ShopHandler::UnlockShopItem(ShopItem& item) {
  const std::string stored = Prefs::GetString(boughtShopItemsKeyString, "");
  const auto names = GetBoughtItemsNames();
  const std::string& name = item.gameObject().name();
  // A name already in the list is not appended again. The trailing comma lets the next name be
  // joined directly, so a board name must not contain a comma.
  if (std::find(names.begin(), names.end(), name) == names.end())
    Prefs::SetString(boughtShopItemsKeyString, stored + name + ",");
  // The balance is not tested here; the caller must have made sure it covers the price.
  if (ScoreHandler* score = ScoreHandler::instance.get())
    score->SetSpecialPoints(score->specialPoints() - item.price);
}

void ShopHandler::SetShopItemToUse(ShopItem& item) {
  shopItemToUse = item;
  Prefs::SetString(shopItemToUseKeyString, item.gameObject().name());
}

void ShopHandler::Scroll(int step) { target_ = std::clamp(target_ + step, 0, lastIndex()); }

// Gives 0 for an empty list too, which keeps the clamp ranges valid.
int ShopHandler::lastIndex() const { return std::max(0, int(shopItems.size()) - 1); }

void ShopHandler::DragBy(float units) {
  if (!row) return;
  dragging_ = true;
  Vec2 at = row->anchoredPosition;
  // The row may be pulled half a spacing past either end. With three boards and a spacing of 200,
  // x stays between -500 and 100.
  at.x = std::clamp(at.x + units, -spacing * (float(lastIndex()) + 0.5f), spacing * 0.5f);
  row->anchoredPosition = at;
}

void ShopHandler::SnapToNearest() {
  dragging_ = false;
  // Board i is centred at x = -spacing * i. With a spacing of 200, x = -330 gives 1.65, which
  // rounds to board 2. The spacing test avoids a division by zero.
  if (row && spacing > 0)
    target_ = std::clamp(int(std::lround(-row->anchoredPosition.x / spacing)), 0, lastIndex());
}

void ShopHandler::Update() {
  // The row slides towards the chosen board unless a finger holds it; the board nearest the
  // centre is the selected one, shown larger.
  if (!row) return;
  Vec2 at = row->anchoredPosition;
  const float goal = -spacing * float(target_);
  // Covers a fraction of the remaining distance per frame; the cap at 1 stops a long frame from
  // overshooting. At slideSpeed 10, a 0.02 s frame covers a fifth. Unscaled time keeps the row
  // sliding when game time is paused.
  if (!dragging_) at.x += (goal - at.x) * std::min(1.0f, slideSpeed * Time::unscaledDeltaTime());
  row->anchoredPosition = at;
  float nearest = 1e9f;
  for (size_t i = 0; i < shopItems.size(); ++i) {
    if (!shopItems[i]) continue;
    const float d = std::fabs(at.x + spacing * float(i));
    // On an exact tie the lower index wins. Selection follows the row's position, not target_, so
    // it passes over the boards in between during a slide.
    if (d < nearest) {
      nearest = d;
      selectedItem = shopItems[i];
    }
  }
  // Scaling from originalScale keeps the factors from compounding frame after frame.
  for (auto& item : shopItems)
    if (item)
      item->transform().SetLocalScale(item->originalScale * (item == selectedItem ? 1.25f : 0.8f));
}

}  // namespace games::boarddrift
