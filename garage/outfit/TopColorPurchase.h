#pragma once
// The outfit screen's top colour page, kept under "Player_TopColor" (see OutfitColorPage).
#include "garage/outfit/OutfitColorPage.h"
#include "shell/save/SavedKeys.h"

namespace game {

class TopColorPurchase final : public OutfitColorPage {
  ENGINE_COMPONENT(TopColorPurchase)

 public:
  TopColorPurchase() : OutfitColorPage(SavedKeys::kPlayerTopColor) {}

 protected:
  void Wear(Player_Customize& character, const engine::Color& color) override;
};

}  // namespace game
