/*
 * Sets the controller type to Mobile in both settings singletons; the vehicle settings are skipped
 * when their instance is null.
 */
#include "game/TouchControls.h"

#include "vehicle/settings/Dravik_Settings.h"
#include "vehicles/tank/Tormund_Settings.h"

namespace game {

void UseTouchControls() {
  if (Dravik_Settings* settings = Dravik_Settings::Instance()) settings->controllerType = Dravik_Settings::ControllerType::Mobile;
  Tormund_Settings::Instance().controllerType = Tormund_Settings::ControllerType::Mobile;
}

}  // namespace game
