/*
 * Puts the carousel's current hat on the garage character through ChangeHATs.
 */
#include "garage/outfit/HatPurchase.h"

#include "garage/outfit/Player_Customize.h"

namespace game {

void HatPurchase::Wear(Player_Customize& character, int index) { character.ChangeHATs(index); }

}  // namespace game
