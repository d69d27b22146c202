/*
 * Relays the bike screen's messages to whichever bike _bikeController holds. Awake ties each
 * message name to the method of that name, and the method looks the bike up on every call, so
 * input without a bike is dropped and a newly set bike gets the next one. No input is stored here.
 */
#include "vehicles/bike/BikeBehaviorControl.h"

#include "vehicles/bike/BikeControl.h"

namespace game {

// The bike screen's buttons name these handlers.
void BikeBehaviorControl::Awake() {
  OnMessageOf<float>("BikeAccelForward", [this](float v) { BikeAccelForward(v); });
  OnMessageOf<float>("BikeAccelBack", [this](float v) { BikeAccelBack(v); });
  OnMessageOf<float>("BikeSteer", [this](float v) { BikeSteer(v); });
  OnMessageOf<bool>("BikeHandBrake", [this](bool held) { BikeHandBrake(held); });
  OnMessageOf<bool>("BikeShift", [this](bool held) { BikeShift(held); });
  OnMessage("RestBike", [this](const std::any&) { RestBike(); });
  OnMessage("OnOrOffheadLight", [this](const std::any&) { OnOrOffheadLight(); });
}

void BikeBehaviorControl::BikeAccelForward(float value) {
  if (BikeControl* bike = _bikeController.Get()) bike->BikeAccelForward(value);
}
void BikeBehaviorControl::BikeAccelBack(float value) {
  if (BikeControl* bike = _bikeController.Get()) bike->BikeAccelBack(value);
}
void BikeBehaviorControl::BikeSteer(float value) {
  if (BikeControl* bike = _bikeController.Get()) bike->BikeSteer(value);
}
void BikeBehaviorControl::BikeHandBrake(bool held) {
  if (BikeControl* bike = _bikeController.Get()) bike->BikeHandBrake(held);
}
void BikeBehaviorControl::BikeShift(bool held) {
  if (BikeControl* bike = _bikeController.Get()) bike->BikeShift(held);
}
// The bike applies its own test of speed and ground contact; the two-second wait in BikeCamera
// does not apply on this path.
void BikeBehaviorControl::RestBike() {
  if (BikeControl* bike = _bikeController.Get()) bike->RestBike();
}
void BikeBehaviorControl::OnOrOffheadLight() {
  if (BikeControl* bike = _bikeController.Get()) bike->OnOrOffheadLight();
}

// Passing false shows the buttons again, so a motorbike mounted after a bicycle needs this call
// too.
void BikeBehaviorControl::ActiveControllerForBycycle(bool bicycle) {
  for (const auto* button : {&HeadlightBTN, &WheeleBTN, &HandBrakeBTN})
    if (engine::GameObject* b = button->Get()) b->SetActive(!bicycle);
}

}  // namespace game
