// The driving HUD's speedometer, rev counter and gear indicator over a keyboard drive.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/Text.h"
#include "tests/drive/DriveTest.h"
#include "vehicle/hud/DrivingGauges.h"

namespace {

using engine::KeyCode;
using game::Dravik_CarControllerV3;
using game::DrivingGauges;

// The car starts at z = -1400 facing +z, which leaves a long straight run for twenty seconds of
// full gas.
class DrivingGaugesTest : public DriveTest {
 protected:
  DrivingGaugesTest() {
    FlatMap(3000);
    car = game::Dravik::SpawnDravik(*CarTemplate(), {0, 0.45f, -1400}, {1, 0, 0, 0}, true, true, true);
    Hud();
    gauges = Named("Gauges")->GetComponent<DrivingGauges>();
    Seconds(1);
  }
  std::string Shown(const std::string& path) { return Named(path)->GetComponent<engine::Text>()->text(); }
  // Euler angles may come back as 240 where the gauge means -120, so the angle is folded into the
  // signed range that NeedleAngle uses.
  float NeedleZ(const std::string& path) {
    return engine::math::DeltaAngle(0, Named(path)->transform().LocalEulerAngles().z);
  }

  Dravik_CarControllerV3* car = nullptr;
  DrivingGauges* gauges = nullptr;
};

TEST_F(DrivingGaugesTest, NeedlesStandAtTheirShareOfTheDial) {
  ASSERT_NE(gauges, nullptr);
  struct Case {
    float value, fullScale, angle;
  };
  // Zero at 120 degrees left of up, full scale 120 right of it, beyond it pinned.
  for (const Case& c : {Case{0, 240, 120}, Case{60, 240, 60}, Case{120, 240, 0}, Case{240, 240, -120},
                        Case{300, 240, -120}, Case{4000, 8000, 0}, Case{-5, 240, 120}, Case{NAN, 240, 120}}) {
    // The needle sweeps 240 degrees, so 60 of 240 is a quarter of the dial: 120 - 0.25 × 240 = 60.
    // Values below zero and NAN rest at the zero mark.
    EXPECT_FLOAT_EQ(gauges->NeedleAngle(c.value, c.fullScale), c.angle) << c.value;
  }
}

TEST_F(DrivingGaugesTest, ReadingsFollowTheCarAndTheGearShowsRNAndNumbers) {
  EXPECT_EQ(Shown("Gauges/Gear/Label"), "1");
  Key(KeyCode::W, true);
  // Gears are sampled once a second, so a short-lived one can be missed; only 2 and 4 are
  // required.
  std::set<std::string> gears;
  for (int i = 0; i < 20; ++i) {
    Seconds(1);
    SCOPED_TRACE(car->speed);
    EXPECT_EQ(Shown("Gauges/Speedometer/Reading"), std::to_string(static_cast<int>(std::lround(std::abs(car->speed)))));
    EXPECT_NEAR(NeedleZ("Gauges/Speedometer/Needle"), gauges->NeedleAngle(car->speed, 240), 0.01f);
    EXPECT_NEAR(NeedleZ("Gauges/RevCounter/Needle"), gauges->NeedleAngle(car->EngineRPM(), 8000), 0.01f);
    gears.insert(Shown("Gauges/Gear/Label"));
  }
  EXPECT_TRUE(gears.contains("2"));
  EXPECT_TRUE(gears.contains("4"));
  Key(KeyCode::W, false);
  Key(KeyCode::N, true);
  Frames(2);
  EXPECT_EQ(Shown("Gauges/Gear/Label"), "N");
  Key(KeyCode::N, false);
  Key(KeyCode::S, true);
  // The car is still moving fast, so S must first brake it before reverse engages. The wait ends
  // as soon as that happens, or after 40 s, and one more frame lets the label catch up.
  for (float t = 0; t < 40 && car->direction != -1; t += kFrame) Frames(1);
  Frames(1);
  EXPECT_EQ(Shown("Gauges/Gear/Label"), "R");
}

}  // namespace
