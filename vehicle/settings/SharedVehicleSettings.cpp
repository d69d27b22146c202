/*
 * Owns the shared vehicle settings for one runtime and keeps them in step with the player's saved
 * choices. Of creates the system and subscribes it to the flow events; both handlers fetch the
 * settings through Get, so an event can be what triggers the first load.
 */
#include "vehicle/settings/SharedVehicleSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "shell/flow/FlowEvents.h"
#include "shell/flow/LoadingScript.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

SharedVehicleSettings& SharedVehicleSettings::Of(engine::Runtime& runtime) {
  // Subscriptions are made only when the system is not there yet, so repeated calls do not stack
  // handlers. Creating the system by another route would leave it unsubscribed, since this line
  // would then return early.
  if (SharedVehicleSettings* known = runtime.FindSystem<SharedVehicleSettings>()) return *known;
  SharedVehicleSettings& shared = runtime.GetSystem<SharedVehicleSettings>();
  runtime.GetSystem<FlowEvents>().levelLoading.Subscribe(
      [&shared](const std::string& level) { shared.LevelLoading(level); });
  runtime.GetSystem<FlowEvents>().drivingChoicesChanged.Subscribe([&shared] { shared.ApplyDrivingChoices(); });
  return shared;
}

Dravik_Settings* SharedVehicleSettings::Get() {
  if (!instance_ && !attempted_) {
    attempted_ = true;
    engine::Resources::RegisterType<Dravik_Settings>();
    instance_ = engine::Resources::Load<Dravik_Settings>(Dravik_Settings::kResourcePath);
    if (!instance_) {
      engine::Log::Error(engine::Str("Vehicle settings \"", Dravik_Settings::kResourcePath, "\" could not be loaded"));
    }
  }
  return instance_.get();
}

// The new settings keep their own values until the next level loading or choices event; null makes
// the next Get load the resource.
void SharedVehicleSettings::Set(std::shared_ptr<Dravik_Settings> settings) {
  instance_ = std::move(settings);
  attempted_ = false;
}

void SharedVehicleSettings::LevelLoading(const std::string& level) {
  if (Dravik_Settings* settings = Get()) {
    // The saved choice says whether effects are wanted, the field whether they are barred, hence
    // the negation. The garage always allows them.
    settings->dontUseAnyParticleEffects =
        level == LoadingScript::kGarageScene ? false : !DATA::GetBool(SavedKeys::kParticleEffects);
  }
}

void SharedVehicleSettings::ApplyDrivingChoices() {
  Dravik_Settings* settings = Get();
  if (settings == nullptr) return;
  settings->dontUseSkidmarks = !DATA::GetBool(SavedKeys::kSkidMark);
  // "ControlWith" counts 1 Gyro, 2 TouchScreen, 3 SteeringWheel: not the enum's own numbers.
  switch (DATA::GetInt(SavedKeys::kControlWith)) {
    case 1: settings->mobileController = Dravik_Settings::MobileController::Gyro; break;
    case 2: settings->mobileController = Dravik_Settings::MobileController::TouchScreen; break;
    case 3: settings->mobileController = Dravik_Settings::MobileController::SteeringWheel; break;
    // Any other number keeps the controller already set.
    default: break;
  }
  const int gearCar = DATA::GetInt(SavedKeys::kGearCar);
  // 0 selects automatic gears and 1 manual; another value, such as 2, leaves the setting alone.
  if (gearCar == 0 || gearCar == 1) settings->useAutomaticGear = gearCar == 0;
}

}  // namespace game
