#pragma once
// Marks a policeman as a human who shoots; the shooting itself is Npc_PoliceMan's. It
// carries no state and does nothing.
#include "engine/core/Component.h"

namespace game {

class Npc_Human_Shooting final : public engine::Component {
  ENGINE_COMPONENT(Npc_Human_Shooting)
};

}  // namespace game
