/*
 * Finds the car controller among the parents in Awake, records how each needle stands at rest,
 * then turns the car's live values into needle poses, lamp states and clock text each frame. Each
 * needle pose is rebuilt from the stored rest rotation, so errors don't add up between frames.
 */
#include "vehicle/hud/Dravik_DashboardObjects.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

void Dravik_DashboardObjects::Fields(engine::FieldVisitor& v) {
  FIELD(v, RPMMeterDial);
  FIELD(v, speedOMeterDial);
  FIELD(v, RPMMeterDialMultiplier);
  FIELD(v, speedOMeterDialMultiplier);
  FIELD(v, rotateAround);
  FIELD(v, dialAxis);
  FIELD(v, IndicatorLeft);
  FIELD(v, IndicatorRight);
  FIELD(v, Clock);
  FIELD(v, PassedKilometer);
  FIELD(v, odometerValue);
}

std::string Dravik_DashboardObjects::ClockText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // Fills the caller's own struct, not a shared static one.
  localtime_r(&now, &local);
  char text[8];
  // Five characters and the terminator take six of the eight bytes.
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
  return text;
}

void Dravik_DashboardObjects::Awake() {
  car_ = GetComponentInParent<Dravik_CarControllerV3>();
  if (RPMMeterDial) rpmDialRest_ = RPMMeterDial->transform().LocalRotation();
  if (speedOMeterDial) speedDialRest_ = speedOMeterDial->transform().LocalRotation();
  // Drawn afresh on every Awake and always four digits, replacing whatever odometerValue held.
  odometerValue = engine::Random::RangeInclusive(1000, 9686);
  if (PassedKilometer) PassedKilometer->text = std::to_string(odometerValue);
  if (engine::Runtime::Current().Scenes().ActiveSceneName() == "Garage") {
    if (Clock) Clock->gameObject().SetActive(false);
    if (PassedKilometer) PassedKilometer->gameObject().SetActive(false);
  }
}

void Dravik_DashboardObjects::Update() {
  const Dravik_CarControllerV3* car = car_.Get();
  // Without a car the lamps stay as they are too.
  if (car == nullptr) return;
  if (car->canControl) {
    if (RPMMeterDial) {
      // The turn is applied after the rest pose, so dialAxis is read in the needle's own frame. At
      // 3000 rpm and a multiplier of 0.05 the needle stands -150 degrees from rest.
      RPMMeterDial->transform().SetLocalRotation(
          rpmDialRest_ * engine::math::AngleAxis(-RPMMeterDialMultiplier * car->EngineRPM(), dialAxis));
    }
    if (speedOMeterDial) {
      speedOMeterDial->transform().SetLocalRotation(
          speedDialRest_ * engine::math::AngleAxis(-speedOMeterDialMultiplier * car->speed, dialAxis));
    }
  }
  if (IndicatorLeft) {
    using Indicators = Dravik_CarControllerV3::IndicatorsOn;
    // Lit while the timer is below half a second: 0.3 shows the lamp, 0.7 hides it. canControl is
    // not asked, so hazards also blink on a car that can't be driven.
    const bool lit = car->indicatorTimer < 0.5f;
    const Indicators state = car->indicatorsOn;
    IndicatorLeft->SetActive((state == Indicators::Left || state == Indicators::All) && lit);
    if (IndicatorRight) IndicatorRight->SetActive((state == Indicators::Right || state == Indicators::All) && lit);
  }
  if (Clock && car->canControl) Clock->text = ClockText();
}

}  // namespace game
