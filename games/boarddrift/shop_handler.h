#pragma once
// The shop's logic: the row of boards, the one nearest the centre (selected), the one in use,
// and what is stored: "BOUGHTITEMS" (names of the unlocked boards, each followed by ",") and
// "SHOPITEMTOUSE" (the name of the board in use). A stored name that is no board (or no board
// the player has) is not used: the first board is, with one warning.
#include <string>
#include <vector>

#include "games/boarddrift/tags.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace games::boarddrift {

class ShopItem;

class ShopHandler : public platform::Behaviour {
 public:
  static platform::Ref<ShopHandler> instance;

  platform::Ref<platform::GameObject> shopScreen;       // what Activate shows
  platform::Ref<platform::RectTransform> centerScreen;  // the row's centre mark
  platform::Ref<platform::RectTransform> row;           // moved to bring a board to the centre
  platform::Ref<platform::Behaviour> scrollInput;       // enabled while the shop is open
  std::vector<platform::Ref<ShopItem>> shopItems;
  platform::Ref<ShopItem> selectedItem, shopItemToUse, defaulShopItem;
  std::string boughtShopItemsKeyString = "BOUGHTITEMS";
  std::string shopItemToUseKeyString = "SHOPITEMTOUSE";
  GameState gameStateBeforeOpen = GameState::menu;
  float spacing = 380;    // design units between boards
  float slideSpeed = 10;  // fraction of the way to the target per second

  // Shows the shop (the state becomes `shop`); Deactivate goes back.
  void Activate();
  void Deactivate();
  std::vector<std::string> GetBoughtItemsNames() const;
  void UnlockShopItem(ShopItem& item);
  void SetShopItemToUse(ShopItem& item);
  // Moves the row by `step` boards (the arrows of the shop).
  void Scroll(int step);
  // The row follows a drag by `units` (design units, + to the right), up to half a board
  // beyond either end; SnapToNearest then slides the board nearest the centre to it.
  void DragBy(float units);
  void SnapToNearest();

  int selectedIndex() const { return target_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FindShopItemToUse();
  int lastIndex() const;

  int target_ = 0;
  bool dragging_ = false;
};

}  // namespace games::boarddrift
