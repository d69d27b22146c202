#include "world/police/PlayerTarget.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

PlayerAbillitys* PlayerTarget::Health() {
  // Looked up until found: a map may place its player after the police have started.
  if (!character_) character_.Reset(engine::FindObjectOfType<PlayerAbillitys>(true));
  return character_.Get();
}

engine::GameObject* PlayerTarget::Get() {
  PlayerAbillitys* character = Health();
  if (character != nullptr && character->gameObject().ActiveInHierarchy()) return &character->gameObject();
  if (const auto* registry = Dravik_SceneManager::Find()) {
    if (auto* car = registry->activePlayerVehicle.Get()) return &car->gameObject();
  }
  return character != nullptr ? &character->gameObject() : nullptr;
}

}  // namespace game
