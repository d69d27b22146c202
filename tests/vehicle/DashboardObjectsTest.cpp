// The in-car dials and lamps of a car model, on the test car driven with the keyboard.
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/hud/Dravik_DashboardObjects.h"

namespace {

using engine::KeyCode;
using game::Dravik_CarControllerV3;
using game::Dravik_DashboardObjects;

class DashboardObjectsTest : public VehicleTest {
 protected:
  DashboardObjectsTest() { FlatMap(2000); }

  // Hangs a dashboard on the template before spawning, so the car gets its own copy. `dash_` is
  // looked up on the spawned car because `d` belongs to the template, whose needles are not the
  // ones under test.
  Dravik_CarControllerV3* Car() {
    Dravik_CarControllerV3* tpl = CarTemplate();
    engine::Scene& store = runtime().TemplateStore();
    engine::GameObject* dash = store.CreateObject("Dashboard", &tpl->gameObject());
    auto* d = dash->AddComponent<Dravik_DashboardObjects>();
    d->RPMMeterDial = store.CreateObject("RevNeedle", dash);
    d->speedOMeterDial = store.CreateObject("SpeedNeedle", dash);
    d->RPMMeterDial->transform().SetLocalEulerAngles({0, 0, 30});  // the model's rest pose
    d->RPMMeterDialMultiplier = 0.03f;                            // 7000 rpm = 210 degrees
    d->speedOMeterDialMultiplier = 1.f;
    d->dialAxis = {0, 0, 1};
    d->IndicatorLeft = store.CreateObject("LampLeft", dash);
    d->IndicatorRight = store.CreateObject("LampRight", dash);
    d->Clock = store.CreateObject("Clock", dash)->AddComponent<engine::TextMesh>();
    d->PassedKilometer = store.CreateObject("Odometer", dash)->AddComponent<engine::TextMesh>();
    Dravik_CarControllerV3* car = game::Dravik::SpawnDravik(*tpl, {0, 0.45f, -900}, {1, 0, 0, 0}, true, true, true);
    dash_ = car->GetComponentInChildren<Dravik_DashboardObjects>();
    Frames(1);
    return car;
  }
  // The needle's turn from its rest pose about the dial axis, degrees (negative: clockwise).
  static float Turn(const engine::GameObject& needle, const engine::Quat& rest) {
    // Removing the rest pose first leaves only the turn the dial added. That turn is applied to
    // the x axis and measured about z, so a needle resting at 30 degrees and now at -60 reads -90.
    const engine::Quat delta = engine::math::Inverse(rest) * needle.transform().LocalRotation();
    return engine::math::SignedAngle({1, 0, 0}, delta * engine::Vec3(1, 0, 0), {0, 0, 1});
  }

  Dravik_DashboardObjects* dash_ = nullptr;
};

TEST_F(DashboardObjectsTest, NeedlesFollowRevsAndSpeedOnlyWhileTheCarCanBeDriven) {
  Dravik_CarControllerV3* car = Car();
  ASSERT_NE(dash_, nullptr);
  // Must match the rest pose given to the rev needle in Car(). The speed needle was never posed,
  // so its rest is the identity rotation.
  const engine::Quat revRest = engine::math::Euler({0, 0, 30});
  const engine::Quat speedRest{1, 0, 0, 0};
  EXPECT_GE(dash_->odometerValue, 1000);
  EXPECT_LE(dash_->odometerValue, 9686);
  // The odometer shows the plain number, without padding or unit.
  EXPECT_EQ(dash_->PassedKilometer->text, std::to_string(dash_->odometerValue));

  Key(KeyCode::W, true);
  // The waits add up, so the needles are compared 1, 3 and 5 seconds after the gas goes down.
  for (float when : {1.f, 2.f, 2.f}) {
    Seconds(when);
    SCOPED_TRACE(car->speed);
    // Readings of this frame's end: the car's step ran before the dials' frame call.
    EXPECT_NEAR(Turn(*dash_->RPMMeterDial, revRest), -0.03f * car->EngineRPM(), 1.f);
    // With a multiplier of 1, a degree stands for 1 km/h: at 50 km/h the needle must sit at -50,
    // give or take one degree.
    EXPECT_NEAR(Turn(*dash_->speedOMeterDial, speedRest), -car->speed, 1.f);
  }
  // Once control is taken away the needle must freeze, so the rotation is compared exactly and not
  // within a tolerance.
  const engine::Quat held = dash_->speedOMeterDial->transform().LocalRotation();
  car->canControl = false;
  Seconds(1);
  EXPECT_EQ(dash_->speedOMeterDial->transform().LocalRotation(), held);
  // Only the shape of the clock text is checked, two characters on each side of a colon, since the
  // time itself changes from run to run.
  EXPECT_EQ(dash_->Clock->text.size(), 5u);
  EXPECT_EQ(dash_->Clock->text[2], ':');
}

TEST_F(DashboardObjectsTest, HazardLampsBlinkTogetherWithTheIndicatorTimer) {
  Dravik_CarControllerV3* car = Car();
  car->indicatorsOn = Dravik_CarControllerV3::IndicatorsOn::All;
  // `together` counts the frames in which both lamps agree and `lit` those in which the left one
  // is on. Lamps stuck on or stuck off would also agree in all 120 frames, so `lit` must end
  // strictly between 0 and 120.
  int together = 0, lit = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    const bool left = dash_->IndicatorLeft->ActiveSelf(), right = dash_->IndicatorRight->ActiveSelf();
    together += left == right;
    lit += left;
    EXPECT_EQ(left, car->indicatorTimer < 0.5f);
  }
  EXPECT_EQ(together, 120);
  EXPECT_GT(lit, 0);
  EXPECT_LT(lit, 120);
  car->indicatorsOn = Dravik_CarControllerV3::IndicatorsOn::Left;
  Frames(1);
  // The right lamp must be dark at any point of the blink. The left one is not checked, because
  // this frame may fall in its dark half.
  EXPECT_FALSE(dash_->IndicatorRight->ActiveSelf());
}

}  // namespace
