/*
 * Checks how the car controller turns its state into effective pedals, damage and brake tuning,
 * and tyre curves. The fixture lays a flat map and selects the Custom controller type, and the
 * tests then write the controller's fields directly instead of pressing keys. Most tests walk a
 * table: each row prepares the state, and the expected values sit beside it. Anything read while
 * the car is being created (scene, saved data, behaviour preset, template fields) is set before
 * Spawn, while pedal and gearbox state is written to the finished car.
 */
#include <gtest/gtest.h>

#include "shell/save/DATA.h"
#include "tests/vehicle/VehicleTest.h"

namespace {

using game::Dravik_CarControllerV3;
using game::Dravik_Settings;
using Behavior = game::Dravik_Settings::BehaviorType;

class ControllerTest : public VehicleTest {
 protected:
  ControllerTest() {
    FlatMap();
    settings().controllerType = Dravik_Settings::ControllerType::Custom;
  }
};

TEST_F(ControllerTest, EffectiveInputsSwapPedalsInReverseAndCutWhenTheyMust) {
  Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  Frames(1);
  // `set` changes the baseline of 0.7 gas and 0.2 brake; `throttle` and `brake` are the effective
  // values expected after it. The two pedals differ so that a swap shows up: in reverse 0.7/0.2
  // must read 0.2/0.7.
  struct Case {
    const char* what;
    std::function<void(Dravik_CarControllerV3&)> set;
    float throttle, brake;
  };
  // A gear shift and a dead engine cut only the throttle, while the rev cut zeroes the brake as
  // well. Gas of 3 must clamp to 1.
  const Case cases[] = {
      {"forward", [](auto&) {}, 0.7f, 0.2f},
      {"reverse swaps the pedals", [](auto& c) { c.direction = -1; }, 0.2f, 0.7f},
      {"manual box keeps them", [](auto& c) { c.direction = -1; c.automaticGear = false; }, 0.7f, 0.2f},
      {"shifting cuts the throttle", [](auto& c) { c.changingGear = true; }, 0, 0.2f},
      {"rev cut", [](auto& c) { c.cutGas = true; }, 0, 0},
      {"engine off", [](auto& c) { c.fuelInput = 0; }, 0, 0.2f},
      {"over-full pedal", [](auto& c) { c.gasInput = 3; }, 1, 0.2f},
  };
  for (const Case& c : cases) {
    // One car serves all rows, so every field a row may touch is put back first. A new row that
    // changes another field needs its reset here too, or it leaks into the rows after it.
    car->gasInput = 0.7f;
    car->brakeInput = 0.2f;
    car->direction = 1;
    car->automaticGear = true;
    car->changingGear = false;
    car->cutGas = false;
    car->fuelInput = 1;
    c.set(*car);
    EXPECT_FLOAT_EQ(car->EffectiveThrottleInput(), c.throttle) << c.what;
    EXPECT_FLOAT_EQ(car->EffectiveBrakeInput(), c.brake) << c.what;
  }
  car->fuelInput = 1;
  // The last row left gasInput at 3, so only the empty tank can bring the throttle to 0. No frame
  // runs before the checks, so the engine must be off without waiting for one.
  car->fuelTank = 0;
  EXPECT_EQ(car->EffectiveThrottleInput(), 0.f);
  EXPECT_FALSE(car->engineRunning);
}

TEST_F(ControllerTest, WithoutControlTheHandbrakeHoldsAndPermanentGasAlwaysDrives) {
  Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  // Values away from rest, so the frame without control has something to clear: gas goes from 1 to
  // 0 and boost from 2.5 to 1, its neutral value.
  car->gasInput = 1;
  car->boostInput = 2.5f;
  car->gameObject().SendMessage("SetCanControl", false);
  EXPECT_FALSE(car->canControl);
  Frames(1);
  EXPECT_EQ(car->gasInput, 0.f);
  EXPECT_EQ(car->brakeInput, 0.f);
  EXPECT_EQ(car->handbrakeInput, 1.f);
  EXPECT_EQ(car->boostInput, 1.f);
  car->canControl = true;
  // The frame without control left the handbrake at 1. Gas is still 0 here, so the 1 read after
  // the next frame comes from permanentGas.
  car->handbrakeInput = 0;
  car->permanentGas = true;
  Frames(1);
  EXPECT_EQ(car->gasInput, 1.f);

  car->gameObject().SendMessage("SetEngine", false);
  EXPECT_FALSE(car->engineRunning);
  // Switching off works at once, but switching on only begins the start routine, so the check asks
  // for a start in progress and not for a running engine.
  car->gameObject().SendMessage("SetEngine", true);
  EXPECT_TRUE(car->IsStartingEngine());
}

TEST_F(ControllerTest, PlayerCarsOutsideTheGarageTakeCitySettings) {
  struct Case {
    const char* scene;
    const char* tag;
    int damagePower;
    float brake;
    bool cityRules;
    float randomize;
  };
  // City rules need both a scene other than the garage and the Player tag; the first and last rows
  // each miss one and keep the template's brake of 2000. Damage power 0 gives 0.4 and 2 gives 1.2,
  // while 3 leaves the factor at 1.
  const Case cases[] = {
      {"Garage", "Player", 0, 2000, false, 1},
      {"City_v2", "Player", 0, 6000, true, 0.4f},
      {"City_v2", "Player", 2, 6000, true, 1.2f},
      {"City_v2", "Player", 3, 6000, true, 1},
      {"City_v2", "Untagged", 1, 2000, false, 1},
  };
  for (const Case& c : cases) {
    runtime().Scenes().NewScene(c.scene);
    game::DATA::SetInt("DamagePower", c.damagePower);
    game::DATA::SetInt("DamageState", 1);
    Dravik_CarControllerV3* car = Spawn(*CarTemplate(c.tag));
    const std::string what = std::string(c.scene) + " " + c.tag + " " + std::to_string(c.damagePower);
    EXPECT_EQ(car->brakeTorque, c.brake) << what;
    EXPECT_EQ(car->useNOS, false) << what;
    EXPECT_EQ(car->useRevLimiter, !c.cityRules) << what;
    EXPECT_EQ(car->useDamage, !c.cityRules) << what;
    EXPECT_FLOAT_EQ(car->randomizeVertices, c.randomize) << what;
  }
}

TEST_F(ControllerTest, BehaviourPresetsClampTheCarAndSetTheTyres) {
  struct Case {
    Behavior behavior;
    float antiRoll;
    float shiftDelay;
    bool abs, tcs;
    // Both curves are listed as extremum slip, extremum value, asymptote slip, asymptote value,
    // the order in which the checks below rebuild them.
    float forward[4];
    float sideways[4];
  };
  const Case cases[] = {
      {Behavior::Simulator, 5000, 0.35f, true, true, {0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}},
      {Behavior::Racing, 10000, 0.35f, true, true, {0.2f, 1, 0.8f, 0.75f}, {0.3f, 1, 0.25f, 0.75f}},
      {Behavior::SemiArcade, 10000, 0.1f, false, false, {0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}},
      {Behavior::Drift, 5000, 0.15f, true, false, {0.3f, 1, 0.8f, 1}, {0.3f, 1, 0.5f, 1}},
      {Behavior::Fun, 20000, 0.1f, false, false, {0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}},
      {Behavior::Custom, 5000, 0.35f, true, true, {0.3f, 1, 0.8f, 0.6f}, {0.3f, 1, 0.5f, 0.8f}},
  };
  float x = 0;
  for (const Case& c : cases) {
    settings().behaviorType = c.behavior;
    Dravik_CarControllerV3* tmpl = CarTemplate();
    // Starting from front-wheel drive makes the Drift preset's switch to AWD visible; the other
    // presets must not switch.
    tmpl->_wheelTypeChoise = Dravik_CarControllerV3::WheelType::FWD;
    // Earlier cars stay in the scene, so each one spawns 10 m further along x: 10, 20 and so on up
    // to 60.
    Dravik_CarControllerV3* car = Spawn(*tmpl, {x += 10, 0.45f, 0});
    Frames(1);
    const int b = static_cast<int>(c.behavior);
    EXPECT_EQ(car->antiRollFrontHorizontal, c.antiRoll) << b;
    EXPECT_EQ(car->antiRollRearHorizontal, c.antiRoll) << b;
    EXPECT_FLOAT_EQ(car->gearShiftingDelay, c.shiftDelay) << b;
    EXPECT_EQ(car->ABS, c.abs) << b;
    EXPECT_EQ(car->TCS, c.tcs) << b;
    EXPECT_EQ(car->_wheelTypeChoise == Dravik_CarControllerV3::WheelType::AWD, c.behavior == Behavior::Drift) << b;
    for (engine::WheelCollider* w : Wheels(*car)) {
      const auto& f = w->forwardFriction;
      const auto& s = w->sidewaysFriction;
      EXPECT_EQ((std::vector<float>{f.extremumSlip, f.extremumValue, f.asymptoteSlip, f.asymptoteValue}),
                std::vector<float>(c.forward, c.forward + 4))
          << b;
      EXPECT_EQ((std::vector<float>{s.extremumSlip, s.extremumValue, s.asymptoteSlip, s.asymptoteValue}),
                std::vector<float>(c.sideways, c.sideways + 4))
          << b;
      // Stiffness and wheel mass (1200 / 20 = 60) are the same under every preset.
      EXPECT_EQ(f.stiffness, 1.5f);
      EXPECT_FLOAT_EQ(w->mass, 1200.f / 20.f);
    }
  }
}

}  // namespace
