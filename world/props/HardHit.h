#pragma once
// Whether a contact is a "Player" body (the player's car or the character) striking faster
// than `speed`. The struck prop stands still, so the speed of impact is the contact's
// relative speed, taken before the solver stopped the striking body.
#include "engine/physics/Collision.h"

namespace game {

bool IsHardPlayerHit(const engine::Collision& collision, float speed);

}  // namespace game
