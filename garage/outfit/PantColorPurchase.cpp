#include "garage/outfit/PantColorPurchase.h"

#include "garage/outfit/Player_Customize.h"

namespace game {

void PantColorPurchase::Wear(Player_Customize& character, const engine::Color& color) { character.ChangePantColor(color); }

}  // namespace game
