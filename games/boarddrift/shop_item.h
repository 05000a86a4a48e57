#pragma once
// One board on offer in the shop: its price in stars, its picture, and whether it is unlocked.
// A locked board is shown dark; unlocking turns it to full colour.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/picture.h"
#include "platform/ui/image.h"

namespace games::boarddrift {

class ShopItem : public platform::Behaviour {
 public:
  static constexpr platform::Color kLockedTint{0.42f, 0.4f, 0.55f, 1};

  int price = 0;
  platform::Ref<platform::Image> sprite;  // the board's picture
  platform::Vec3 originalScale{1, 1, 1};
  bool unlocked = false;
  bool unlockedByDefault = false;

  // Unlocks the board and records it, taking its price.
  void Buy();

 protected:
  void Awake() override;
  void Start() override;
};

// The parent of the shop's items; its first child is the default board.
class ShopItemContainer : public platform::Behaviour {
 public:
  static platform::Ref<ShopItemContainer> instance;

 protected:
  void Awake() override { instance = this; }
};

}  // namespace games::boarddrift
