/*
 * Builds the save keys of the selected car and finds the player's car and its looks. A missing
 * registry, car or looks comes back as null, so the lookups can be chained and checked once at the
 * end.
 */
#include "garage/gadgets/CarOptions.h"

#include <string>

#include "garage/customization/Customizeation_V3.h"
#include "shell/save/DATA.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

int CarOptions::SelectedInt(std::string_view suffix) {
  return DATA::GetInt(std::string(DATA::CAR) + DATA::Car_Selected() + std::string(suffix));
}

bool CarOptions::SelectedBool(std::string_view key) {
  return DATA::GetBool(std::string(DATA::CAR) + DATA::Car_Selected() + std::string(key));
}

Dravik_CarControllerV3* CarOptions::PlayerCar() {
  Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  return registry != nullptr ? registry->activePlayerVehicle.Get() : nullptr;
}

Customizeation_V3* CarOptions::Looks(Dravik_CarControllerV3* car) {
  if (car == nullptr) return nullptr;
  // The car's own object is asked first, its children only when it carries none.
  if (auto* looks = car->GetComponent<Customizeation_V3>()) return looks;
  return car->GetComponentInChildren<Customizeation_V3>(true);
}

}  // namespace game
