#pragma once
// The steps every boarding zone takes to seat the on-foot character in its vehicle and to
// put it back on its feet: which walking parts are switched off, how it is parented to
// the seat, where and how it stands when it gets off.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace game {

class Zelmar_EnterExitCharacterUICanvas;

namespace boarding {

// False while the character reloads, glides under its parachute, or already sits in a car or
// another vehicle.
bool MayBoard(const engine::GameObject& character, const Zelmar_EnterExitCharacterUICanvas* canvas);
// Parents the character to the seat and puts it there, turned as the seat.
void Seat(engine::GameObject& character, engine::Transform& seat);
// Walking parts off, `seatIK` on, the body carried, the seated controller.
void SwapToSeated(engine::GameObject& character, engine::Component* seatIK,
                  const engine::AssetRef<engine::AnimatorController>& seated);
// Off the seat, upright and facing the way `vehicle` faces, at `getOut` (or beside the vehicle).
void Unseat(engine::GameObject& character, const engine::Transform& vehicle, const engine::GameObject* getOut);
// The reverse of SwapToSeated.
void SwapToFoot(engine::GameObject& character, engine::Component* seatIK,
                const engine::AssetRef<engine::AnimatorController>& onFoot);
void Show(engine::GameObject* object, bool shown);

}  // namespace boarding
}  // namespace game
