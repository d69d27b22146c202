/*
 * Turns a "Spawn" message into a copy of one listed car, placed at this object's transform.
 */
#include "world/race/SpawnDragRacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace game {

void SpawnDragRacer::Awake() {
  OnMessageOf<int>("Spawn", [this](int i) { Spawn(i); });
}

engine::GameObject* SpawnDragRacer::Spawn(int i) {
  // With three cars, 0 to 2 pass; -1, 3 or an empty slot gives null.
  if (i < 0 || i >= static_cast<int>(DragCars.size()) || !DragCars[static_cast<size_t>(i)]) return nullptr;
  engine::GameObject* car =
      engine::Instantiate(*DragCars[static_cast<size_t>(i)], transform().Position(), transform().Rotation());
  car->SetActive(true);
  return car;
}

}  // namespace game
