#include "garage/outfit/TopColorPurchase.h"

#include "garage/outfit/Player_Customize.h"

namespace game {

void TopColorPurchase::Wear(Player_Customize& character, const engine::Color& color) { character.ChangeTopColor(color); }

}  // namespace game
