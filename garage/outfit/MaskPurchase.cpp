/*
 * Puts the carousel's current mask on the garage character through ChangeMASKs.
 */
#include "garage/outfit/MaskPurchase.h"

#include "garage/outfit/Player_Customize.h"

namespace game {

void MaskPurchase::Wear(Player_Customize& character, int index) { character.ChangeMASKs(index); }

}  // namespace game
