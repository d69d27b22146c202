#pragma once
// Applies the saved traffic settings to the city's spawner when the map starts: the number
// of cars ("TrafficMuch"), how far out they spawn ("TrafficDis", m) and whether traffic
// runs at all (TrafficSwitch).
//
// Scene data: TrafficSpawner, the package's spawner.
#include "engine/core/Component.h"
#include "engine/traffic/TrafficSpawner.h"

namespace game {

class TrafficController final : public engine::Component {
  ENGINE_COMPONENT(TrafficController)

 public:
  engine::Ref<engine::TrafficSpawner> TrafficSpawner;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, TrafficSpawner); }

  // Reads the settings again and applies them.
  void respawnTraffic();

 protected:
  void Start() override;
};

}  // namespace game
