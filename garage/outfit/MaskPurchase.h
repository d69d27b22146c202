#pragma once
// The outfit screen's masks carousel, kept under "Player_Mask" (see OutfitItemPage).
#include "garage/outfit/OutfitItemPage.h"
#include "shell/save/SavedKeys.h"

namespace game {

class MaskPurchase final : public OutfitItemPage {
  ENGINE_COMPONENT(MaskPurchase)

 public:
  static constexpr int kVariants = 8;

  MaskPurchase() : OutfitItemPage(SavedKeys::kPlayerMask, kVariants) {}

 protected:
  void Wear(Player_Customize& character, int index) override;
};

}  // namespace game
