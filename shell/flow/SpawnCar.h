#pragma once
// Creates the selected car when a map starts (or, in the parking levels, when a level
// enables this component): a copy of CARS["CAR_Selected"] at the spawn point. The car
// then registers itself as the player's vehicle. A saved index this map has no car for
// spawns car 0, which every save owns.
//
// Scene data (every map):
//   CARS   car templates by car index, one for every index the garage can select
//   Point  the spawn point object; the car takes its position and rotation
#include <vector>

#include "engine/core/Component.h"

namespace game {

class SpawnCar final : public engine::Component {
  ENGINE_COMPONENT(SpawnCar)

 public:
  std::vector<engine::Ref<engine::GameObject>> CARS;
  engine::Ref<engine::GameObject> Point;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, CARS);
    FIELD(v, Point);
  }

  // The car made at start; none before it or when there was no template to copy.
  engine::GameObject* SpawnedCar() const { return spawned_.Get(); }

 protected:
  void Start() override;

 private:
  engine::Ref<engine::GameObject> spawned_;
};

}  // namespace game
