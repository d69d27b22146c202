/*
 * Applied once at start, so later changes to COM have no effect.
 */
#include "vehicles/tank/Tormund_SetCom.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void Tormund_SetCom::Start() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetCenterOfMass(COM);
}

}  // namespace game
