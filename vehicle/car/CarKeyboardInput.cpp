/*
 * Polls the input once per call and writes straight into the car's public fields. Axes and held
 * keys are overwritten on each call, while switches change only on the frame their key goes down
 * or up.
 */
#include "vehicle/car/CarKeyboardInput.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

void CarKeyboardInput::Read(Dravik_CarControllerV3& car, const Dravik_Settings& s) {
  using engine::Input;
  using IndicatorsOn = Dravik_CarControllerV3::IndicatorsOn;
  const float vertical = Input::GetAxis(s.verticalInput);
  // One axis feeds both pedals: at -0.6 the gas is -0.6 and the brake 0.6. The car clamps the
  // negative gas to 0 when it works out its throttle.
  car.gasInput = vertical;
  car.brakeInput = engine::math::Clamp01(-vertical);
  car.handbrakeInput = Input::GetKey(s.handbrakeKB) ? 1.f : 0.f;
  car.steerInput = Input::GetAxis(s.horizontalInput);
  car.boostInput = Input::GetKey(s.boostKB) ? 2.5f : 1.f;

  if (Input::GetKeyDown(s.lowBeamHeadlightsKB)) car.lowBeamHeadLightsOn = !car.lowBeamHeadLightsOn;
  if (Input::GetKeyDown(s.highBeamHeadlightsKB)) car.highBeamHeadLightsOn = true;
  if (Input::GetKeyUp(s.highBeamHeadlightsKB)) car.highBeamHeadLightsOn = false;
  if (Input::GetKeyDown(s.startEngineKB)) car.KillOrStartEngine();
  const auto toggle = [&car](const std::string& key, IndicatorsOn mode) {
    // Pressing the active indicator's key again switches it off; another key changes over
    // directly.
    if (Input::GetKeyDown(key)) car.indicatorsOn = car.indicatorsOn == mode ? IndicatorsOn::Off : mode;
  };
  toggle(s.rightIndicatorKB, IndicatorsOn::Right);
  toggle(s.leftIndicatorKB, IndicatorsOn::Left);
  toggle(s.hazardIndicatorKB, IndicatorsOn::All);
  if (Input::GetKeyDown(s.NGear)) car.NGear = true;
  if (Input::GetKeyUp(s.NGear)) car.NGear = false;
  if (!car.automaticGear) {
    if (Input::GetKeyDown(s.shiftGearUp)) car.GearShiftUp();
    if (Input::GetKeyDown(s.shiftGearDown)) car.GearShiftDown();
  }
}

}  // namespace game
