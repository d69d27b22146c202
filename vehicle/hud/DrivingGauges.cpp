/*
 * Polls the registry for the active player vehicle each frame and pushes its speed, revs and gear
 * to whichever needles and texts are assigned. With no registry or no car the readings fall back
 * to zero and "N", so the dials go to rest instead of freezing.
 */
#include "vehicle/hud/DrivingGauges.h"

#include <algorithm>
#include <cmath>

#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void DrivingGauges::Fields(engine::FieldVisitor& v) {
  FIELD(v, speedNeedle);
  FIELD(v, rpmNeedle);
  FIELD(v, speedText);
  FIELD(v, rpmText);
  FIELD(v, gearText);
  FIELD(v, fullScaleSpeed);
  FIELD(v, fullScaleRPM);
  FIELD(v, restAngle);
  FIELD(v, sweepAngle);
}

float DrivingGauges::NeedleAngle(float value, float fullScale) const {
  // A zero full scale or a non-finite reading counts as zero, since clamp would let NaN through to
  // the transform. At 120 on a 240 dial the share is 0.5, giving 120 - 0.5 * 240 = 0, straight up.
  const float share = fullScale > 0 && std::isfinite(value) ? std::clamp(value / fullScale, 0.f, 1.f) : 0.f;
  return restAngle - share * sweepAngle;
}

std::string DrivingGauges::GearLabel(const Dravik_CarControllerV3& car) {
  if (car.direction == -1) return "R";
  if (car.direction == 0 || car.NGear) return "N";
  return std::to_string(car.currentGear + 1);
}

void DrivingGauges::Update() {
  const Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  const Dravik_CarControllerV3* car = registry != nullptr ? registry->activePlayerVehicle.Get() : nullptr;
  const float kmh = car != nullptr ? std::abs(car->speed) : 0.f;
  const float rpm = car != nullptr ? car->EngineRPM() : 0.f;
  if (speedNeedle) speedNeedle->transform().SetLocalEulerAngles({0, 0, NeedleAngle(kmh, fullScaleSpeed)});
  if (rpmNeedle) rpmNeedle->transform().SetLocalEulerAngles({0, 0, NeedleAngle(rpm, fullScaleRPM)});
  if (speedText) speedText->SetText(std::to_string(static_cast<int>(std::lround(kmh))));
  // Rounds to the nearest hundred: 3460 gives 34.6, then 35, and shows 3500.
  if (rpmText) rpmText->SetText(std::to_string(static_cast<int>(std::lround(rpm / 100.f) * 100)));
  if (gearText) gearText->SetText(car != nullptr ? GearLabel(*car) : "N");
}

}  // namespace game
