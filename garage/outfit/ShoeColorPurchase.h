#pragma once
// The outfit screen's shoe colour page, kept under "Player_ShoeColor" (see OutfitColorPage).
#include "garage/outfit/OutfitColorPage.h"
#include "shell/save/SavedKeys.h"

namespace game {

class ShoeColorPurchase final : public OutfitColorPage {
  ENGINE_COMPONENT(ShoeColorPurchase)

 public:
  ShoeColorPurchase() : OutfitColorPage(SavedKeys::kPlayerShoeColor) {}

 protected:
  void Wear(Player_Customize& character, const engine::Color& color) override;
};

}  // namespace game
