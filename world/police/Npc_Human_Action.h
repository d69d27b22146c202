#pragma once
// Marks a policeman as a human who acts on his own; it carries no state and does nothing.
#include "engine/core/Component.h"

namespace game {

class Npc_Human_Action final : public engine::Component {
  ENGINE_COMPONENT(Npc_Human_Action)
};

}  // namespace game
