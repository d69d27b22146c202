#include "garage/outfit/ShoeColorPurchase.h"

#include "garage/outfit/Player_Customize.h"

namespace game {

void ShoeColorPurchase::Wear(Player_Customize& character, const engine::Color& color) { character.ChangeShoeColor(color); }

}  // namespace game
