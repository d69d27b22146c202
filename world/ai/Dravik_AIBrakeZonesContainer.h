#pragma once
// Holds a track's brake zones (each a trigger box with a Dravik_AIBrakeZone) together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class Dravik_AIBrakeZonesContainer final : public engine::Component {
  ENGINE_COMPONENT(Dravik_AIBrakeZonesContainer)

 public:
  std::vector<engine::Ref<engine::GameObject>> brakeZones;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, brakeZones); }
};

}  // namespace game
