#pragma once
// The outfit screen's pants colour page, kept under "Player_PantColor" (see OutfitColorPage).
#include "garage/outfit/OutfitColorPage.h"
#include "shell/save/SavedKeys.h"

namespace game {

class PantColorPurchase final : public OutfitColorPage {
  ENGINE_COMPONENT(PantColorPurchase)

 public:
  PantColorPurchase() : OutfitColorPage(SavedKeys::kPlayerPantColor) {}

 protected:
  void Wear(Player_Customize& character, const engine::Color& color) override;
};

}  // namespace game
