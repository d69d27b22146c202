#pragma once
// Creates a drag race opponent at this object's position and heading.
// Message: "Spawn" (int, the index into DragCars).
#include <vector>

#include "engine/core/Component.h"

namespace game {

class SpawnDragRacer final : public engine::Component {
  ENGINE_COMPONENT(SpawnDragRacer)

 public:
  std::vector<engine::Ref<engine::GameObject>> DragCars;  // opponents to copy, kept switched off

  void Fields(engine::FieldVisitor& v) override { FIELD(v, DragCars); }

  // The opponent made, or none for an index the list has no car for.
  engine::GameObject* Spawn(int i);

 protected:
  void Awake() override;
};

}  // namespace game
