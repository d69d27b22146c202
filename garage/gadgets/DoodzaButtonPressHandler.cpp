/*
 * Shows or hides the button by the saved choice, at start and on a message, and lets a press play
 * the particle system found through the active player car's looks. Press and release each look the
 * car up anew; nothing is cached.
 */
#include "garage/gadgets/DoodzaButtonPressHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/gadgets/CarOptions.h"
#include "shell/save/DATA.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void DoodzaButtonPressHandler::Fields(engine::FieldVisitor& v) { FIELD(v, SceneManager); }

void DoodzaButtonPressHandler::Awake() {
  OnMessage("CheckDoodzaFromZelmar", [this] { CheckDoodzaFromZelmar(); });
}

void DoodzaButtonPressHandler::Start() { CheckDoodzaFromZelmar(); }

void DoodzaButtonPressHandler::CheckDoodzaFromZelmar() {
  // The "0" is part of the key, not a default value: "CAR_" + selected car + option name + "0".
  gameObject().SetActive(CarOptions::SelectedBool(std::string(DATA::Option_InstallDoodza) + "0"));
}

engine::ParticleSystem* DoodzaButtonPressHandler::Smoke() {
  Dravik_SceneManager* registry = SceneManager ? SceneManager.Get() : Dravik_SceneManager::Find();
  Dravik_CarControllerV3* car = registry != nullptr ? registry->activePlayerVehicle.Get() : nullptr;
  Customizeation_V3* looks = CarOptions::Looks(car);
  return looks != nullptr ? looks->Doodza.Get() : nullptr;
}

void DoodzaButtonPressHandler::OnPointerDown(engine::PointerEventData&) {
  if (engine::ParticleSystem* smoke = Smoke()) {
    // The car's template keeps the generator switched off until it is used.
    smoke->gameObject().SetActive(true);
    // Must follow the activation, since particles do not run on an inactive object.
    smoke->Play();
  }
}

void DoodzaButtonPressHandler::OnPointerUp(engine::PointerEventData&) {
  // Stops the emission but leaves the generator's object active.
  if (engine::ParticleSystem* smoke = Smoke()) smoke->Stop();
}

}  // namespace game
