/*
 * Turns the crank on each update by an angle taken from the bike's speed, and does nothing while
 * the bike is missing or disabled.
 */
#include "vehicles/bike/BikePedal.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "vehicles/bike/BikeControl.h"

namespace game {

void BikePedal::Update() {
  const BikeControl* bike = _BikeScript.Get();
  if (bike == nullptr || !bike->Enabled()) return;
  // Speed 10 at rotationSpeed 100 over 0.02 s gives 20 degrees.
  const float angle = bike->speed * rotationSpeed * engine::Time::DeltaTime();
  turned_ += angle;
  const auto turn = [](engine::GameObject* part, float degrees) {
    if (part != nullptr) part->transform().SetLocalRotation(part->transform().LocalRotation() * engine::math::Euler(degrees, 0, 0));
  };
  turn(PedalBar.Get(), angle);
  turn(LeftFoot.Get(), -angle);
  turn(RightFoot.Get(), -angle);
}

}  // namespace game
