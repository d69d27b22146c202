/*
 * Getting on or off comes first; the touch buttons and the rider's animation are pointed at the
 * bike only after an enter press that left the zone ridden, so a refused boarding changes neither.
 */
#include "vehicles/boarding/EnterMotobikeButton.h"

#include "vehicles/bike/BikeControl.h"
#include "vehicles/bike/BikePedal.h"

namespace game {

void EnterMotobikeButton::Press() {
  EnterExitMotorbike* zone = Controller.Get();
  PressOn(zone, &EnterExitMotorbike::EntredMotobike, &EnterExitMotorbike::ExitedMotobike);
  if (!Enter || zone == nullptr || !zone->Ridden()) return;
  BikeControl* bike = zone->GetComponent<BikeControl>();
  if (BikeBehaviorControl* buttons = Behavirr.Get()) {
    buttons->_bikeController = bike;
    buttons->ActiveControllerForBycycle(zone->GetComponent<BikePedal>() != nullptr);
  }
  if (BikeAnimation* rider = _bikeAnimation.Get()) rider->BikeScript = bike;
}

}  // namespace game
