/*
 * Answers the button message by finding the player's car, then either moving it to the on-foot
 * player or showing its distance. The car being driven is preferred to the spawned one.
 */
#include "world/map/FindMyCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "shell/flow/SpawnCar.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void FindMyCar::Awake() {
  OnMessage("FindMyCarPlease", [this] { FindMyCarPlease(); });
}

engine::GameObject* FindMyCar::PlayerCar() const {
  Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  if (Dravik_CarControllerV3* car = registry ? registry->activePlayerVehicle.Get() : nullptr) return &car->gameObject();
  return Spawn ? Spawn->SpawnedCar() : nullptr;
}

void FindMyCar::FindMyCarPlease() {
  engine::GameObject* car = PlayerCar();
  if (car == nullptr || !Player) return;
  const engine::Transform& player = Player->transform();
  const float d = engine::math::Distance(player.Position(), car->transform().Position());
  // Exactly 150 m still shows the text.
  if (d > kBringDistance) {
    car->transform().SetPosition(player.Position() + player.Forward() * kAhead + engine::Vec3(0, kAbove, 0));
    // Clears the whole rotation, heading included, so an overturned car is no longer tilted.
    car->transform().SetLocalRotation(engine::math::Identity());
    return;
  }
  if (WhereIsMyCarPanel) WhereIsMyCarPanel->SetActive(true);
  // The cast drops the fraction: 87.9 m reads 87.
  if (WhereIS) WhereIS->SetText(Pish + " " + std::to_string(static_cast<int>(d)) + " " + Pas);
}

}  // namespace game
