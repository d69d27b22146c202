/*
 * Chooses a car template by the saved index and copies it into the scene, giving up with an error
 * when there is no template 0.
 */
#include "shell/flow/SpawnCar.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void SpawnCar::Start() {
  const int selected = DATA::GetInt(SavedKeys::kCarSelected);
  int index = selected;
  // An empty slot counts as no car, like an index out of range: with three templates, a saved 3 or
  // -1 becomes 0.
  if (index < 0 || index >= static_cast<int>(CARS.size()) || !CARS[static_cast<size_t>(index)]) {
    engine::Log::Warning(engine::Str("SpawnCar: this map has no car ", selected, "; spawning car 0"));
    index = 0;
  }
  if (CARS.empty() || !CARS.front()) {
    engine::Log::Error("SpawnCar: this map has no car 0 to spawn");
    return;
  }
  const engine::GameObject& car = *CARS[static_cast<size_t>(index)];
  const engine::Transform& at = Point ? Point->transform() : transform();
  if (!Point) engine::Log::Warning("SpawnCar: no spawn point set; the car is placed at the spawner");
  spawned_ = engine::Instantiate(car, at.Position(), at.Rotation());
}

}  // namespace game
