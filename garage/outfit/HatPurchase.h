#pragma once
// The outfit screen's hats carousel, kept under "Player_Hat" (see OutfitItemPage).
#include "garage/outfit/OutfitItemPage.h"
#include "shell/save/SavedKeys.h"

namespace game {

class HatPurchase final : public OutfitItemPage {
  ENGINE_COMPONENT(HatPurchase)

 public:
  static constexpr int kVariants = 7;

  HatPurchase() : OutfitItemPage(SavedKeys::kPlayerHat, kVariants) {}

 protected:
  void Wear(Player_Customize& character, int index) override;
};

}  // namespace game
