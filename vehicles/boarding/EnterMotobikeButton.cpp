#include "vehicles/boarding/EnterMotobikeButton.h"

#include "vehicles/bike/BikeAnimation.h"
#include "vehicles/bike/BikeBehaviorControl.h"
#include "vehicles/bike/BikeControl.h"
#include "vehicles/bike/BikePedal.h"
#include "vehicles/boarding/EnterExitMotorbike.h"

namespace game {

void EnterMotobikeButton::Awake() {
  OnMessage("ExitWhenDie", [this] { ExitWhenDie(); });
}

void EnterMotobikeButton::Press() {
  EnterExitMotorbike* zone = Controller.Get();
  if (zone == nullptr) return;
  if (!Enter) {
    zone->ExitedMotobike();
    return;
  }
  zone->EntredMotobike();
  if (!zone->Ridden()) return;
  BikeControl* bike = zone->GetComponent<BikeControl>();
  if (BikeBehaviorControl* buttons = Behavirr.Get()) {
    buttons->_bikeController = bike;
    buttons->ActiveControllerForBycycle(zone->GetComponent<BikePedal>() != nullptr);
  }
  if (BikeAnimation* rider = _bikeAnimation.Get()) rider->BikeScript = bike;
}

}  // namespace game
