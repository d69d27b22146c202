/*
 * Checks the car's gearbox by spawning a car from the template, setting its fields directly and
 * running frames until the car has worked out the result. The speed tables and torque curves are
 * compared with numbers derived from the top speed, and must follow when that speed changes. The
 * other tests cover a gear count too low to shift, the clutch, and the timing of gear changes.
 * Fields written by a test take effect only after Frames or Seconds, so each check comes after one
 * of them.
 */
#include <gtest/gtest.h>

#include "tests/vehicle/VehicleTest.h"

namespace {

using game::Dravik_CarControllerV3;

class GearboxTest : public VehicleTest {
 protected:
  // The tests write inputs such as gasInput straight to the car, under the Custom controller type.
  GearboxTest() {
    FlatMap();
    settings().controllerType = game::Dravik_Settings::ControllerType::Custom;
  }
};

TEST_F(GearboxTest, ShiftSpeedsAndTorqueCurvesFollowTopSpeed) {
  Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  Frames(1);
  // Gear i tops out at 220 * 1.1 * (i + 1) / 6, so the first gear gives 242 / 6 = 40.33 and the
  // last 242.
  const std::vector<float> top = {40.33f, 80.67f, 121.f, 161.33f, 201.67f, 242.f};
  // Shift speeds are 220 * 0.85 * (i + 1) / 6, the first being 187 / 6 = 31.17. There are five for
  // six gears, as the top gear has nothing to shift up to.
  const std::vector<float> shift = {31.17f, 62.33f, 93.5f, 124.67f, 155.83f};
  ASSERT_EQ(car->maxSpeedForGear.size(), top.size());
  ASSERT_EQ(car->targetSpeedForGear.size(), shift.size());
  for (size_t i = 0; i < top.size(); ++i) EXPECT_NEAR(car->maxSpeedForGear[i], top[i], 0.01f) << i;
  for (size_t i = 0; i < shift.size(); ++i) EXPECT_NEAR(car->targetSpeedForGear[i], shift[i], 0.01f) << i;

  struct Point {
    int gear;
    float x, y;
  };
  const Point points[] = {
      {0, 0, 2},        {0, 8.067f, 2.5f},  {0, 40.33f, 0},    {0, 100, 0},  // holds after the last key
      {1, 0, 0.6833f},  {1, 18.33f, 0.9167f}, {1, 73.33f, 0.15f}, {1, 146.67f, -3}, {1, 400, -3},
      {5, 0, 0.05f},    {5, 220, 0.15f},
  };
  ASSERT_EQ(car->engineTorqueCurve.size(), 6u);
  for (const Point& p : points) {
    EXPECT_NEAR(car->engineTorqueCurve[p.gear].Evaluate(p.x), p.y, 0.002f) << "gear " << p.gear << " at " << p.x;
  }
  // Straight between keys.
  EXPECT_NEAR(car->engineTorqueCurve[0].Evaluate(24.2f), 1.25f, 0.01f);

  car->maxspeed = 110;
  Frames(1);
  EXPECT_NEAR(car->maxSpeedForGear[5], 121.f, 0.01f);
  // Half the top speed halves the first gear's range: its curve now reaches zero at 121 / 6 =
  // 20.17 instead of 40.33.
  EXPECT_NEAR(car->engineTorqueCurve[0].Evaluate(20.17f), 0, 0.01f);
}

TEST_F(GearboxTest, GearCountsBelowTwoNeverReadPastTheShiftTable) {
  struct Case {
    int gears;
    bool logged;
  };
  for (const Case c : {Case{1, false}, Case{0, true}, Case{-3, true}}) {
    // A message left from the case with 0 gears would otherwise satisfy the case with -3.
    ClearLog();
    Dravik_CarControllerV3* tmpl = CarTemplate();
    tmpl->totalGears = c.gears;
    Dravik_CarControllerV3* car = Spawn(*tmpl, {c.gears * 10.f, 0.45f, 0});
    EXPECT_EQ(car->totalGears, 1);
    EXPECT_EQ(Logged("You are trying to set your vehicle gear to 0 or below!"), c.logged) << c.gears;
    EXPECT_TRUE(car->targetSpeedForGear.empty());
    // The shift table is empty here, so this speed cannot be read from it; with one gear it is 187
    // / 1.
    EXPECT_NEAR(car->FirstGearTargetSpeed(), 220 * 0.85f, 0.01f);
    // Launch and drive in the only gear: the clutch reads the first-gear reference speed.
    car->permanentGas = true;
    Seconds(3);
    EXPECT_GT(car->speed, 20) << c.gears;
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_GE(car->clutchInput, 0.f);
    EXPECT_LE(car->clutchInput, 1.f);
    engine::Destroy(&car->gameObject());
    Frames(1);
  }
}

TEST_F(GearboxTest, ClutchOpensWhenItMust) {
  Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  Frames(5);
  // Standing in first gear with the launch margin: fully open, never NaN.
  car->gasInput = 1;
  Frames(2);
  // An exact comparison also fails on NaN, which equals nothing.
  EXPECT_EQ(car->clutchInput, 1.f);
  Seconds(2);
  // The clutch has to be mostly closed first, or the cases below would find it open for another
  // reason.
  EXPECT_LT(car->clutchInput, 0.5f);
  struct Case {
    const char* what;
    std::function<void(Dravik_CarControllerV3&)> set, undo;
  };
  const Case cases[] = {
      {"handbrake", [](auto& c) { c.handbrakeInput = 0.1f; }, [](auto& c) { c.handbrakeInput = 0; }},
      {"neutral", [](auto& c) { c.NGear = true; }, [](auto& c) { c.NGear = false; }},
  };
  for (const Case& c : cases) {
    c.set(*car);
    Frames(2);
    EXPECT_EQ(car->clutchInput, 1.f) << c.what;
    c.undo(*car);
    // Time for the clutch to close again before the next case.
    Seconds(1);
  }
}

TEST_F(GearboxTest, GearChangeTakesTheShiftDelayAndReverseIsGearZeroBackwards) {
  // 4410 samples at 44100 Hz last 0.1 s, short enough for the sound to be over when its source is
  // looked for again.
  settings().gearShiftingClips = {engine::AudioClip::FromSamples("Shift", std::vector<int16_t>(4410, 500), 1, 44100)};
  Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  // Only ChangeGear may move the box here, or an automatic shift could upset the gears expected
  // below.
  car->automaticGear = false;
  Frames(2);
  car->ChangeGear(2);
  EXPECT_TRUE(car->changingGear);
  EXPECT_NE(car->transform().Find("All Audio Sources/Gear Shifting AudioSource"), nullptr);
  EXPECT_EQ(car->EffectiveThrottleInput(), 0.f);
  // The old gear after 0.3 s and the new one after 0.4 s put the delay between the two.
  Seconds(0.3f);
  EXPECT_EQ(car->currentGear, 0);
  Seconds(0.1f);
  EXPECT_FALSE(car->changingGear);
  EXPECT_EQ(car->currentGear, 2);
  EXPECT_EQ(car->direction, 1);
  EXPECT_EQ(car->transform().Find("All Audio Sources/Gear Shifting AudioSource"), nullptr);  // played out

  car->ChangeGear(-1);
  Seconds(0.4f);
  EXPECT_EQ(car->currentGear, 0);
  EXPECT_EQ(car->direction, -1);

  car->NGear = true;
  car->ChangeGear(1);
  Seconds(0.4f);
  EXPECT_EQ(car->direction, 0);
  car->NGear = false;

  // A second request during a shift replaces it: the box never passes through the first.
  car->ChangeGear(4);
  Seconds(0.2f);
  car->ChangeGear(2);
  // 0.45 s after the first request gear 4 would be in, yet the car is still in first gear index 1.
  // The delay restarted with the second request, which lands by 0.65 s.
  Seconds(0.25f);
  EXPECT_EQ(car->currentGear, 1);
  EXPECT_TRUE(car->changingGear);
  Seconds(0.2f);
  EXPECT_EQ(car->currentGear, 2);
  EXPECT_FALSE(car->changingGear);
}

}  // namespace
