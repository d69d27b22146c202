/*
 * Shows or hides the hint panel by a stored preference, which the panel's button sets for later
 * starts.
 */
#include "world/map/HintForVehicleLoaction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/save/SavedKeys.h"

namespace game {
namespace {

engine::PreferenceStore& Store() { return engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store(); }

}  // namespace

void HintForVehicleLoaction::Awake() {
  OnMessage("OkIAgree", [this] { OkIAgree(); });
}

void HintForVehicleLoaction::Start() {
  // Any stored value other than 1 shows the panel, so only OkIAgree's write keeps it hidden.
  if (HintPanel) HintPanel->SetActive(Store().GetInt(PlainKeys::kHintVehicleLocationFirst) != 1);
}

void HintForVehicleLoaction::OkIAgree() {
  Store().SetInt(PlainKeys::kHintVehicleLocationFirst, 1);
  if (HintPanel) HintPanel->SetActive(false);
}

}  // namespace game
