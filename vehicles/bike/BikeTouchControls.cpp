/*
 * Applies the controller setting whenever the component is enabled; missing settings count as
 * keyboard, and either reference may be unset.
 */
#include "vehicles/bike/BikeTouchControls.h"

#include "vehicle/settings/Dravik_Settings.h"

namespace game {

void BikeTouchControls::OnEnable() {
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  const bool touch = settings != nullptr && settings->controllerType == Dravik_Settings::ControllerType::Mobile;
  if (Buttons) Buttons->SetActive(touch);
  if (Bike) Bike->controlMode = touch ? BikeControl::touch : BikeControl::simple;
}

}  // namespace game
