// Riding the motorbike on open ground: on through the gears to its top speed, round a
// 30 m circle, into a braking slide, up on the back wheel, and off again; the bicycle's
// pedals turning with its speed.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/UiTestDriver.h"
#include "tests/vehicles/BikeFixture.h"
#include "vehicle/settings/Dravik_Settings.h"
#include "vehicles/bike/BikePedal.h"

namespace {

using engine::KeyCode;
using engine::Vec3;
namespace math = engine::math;

class BikeRideTest : public BikeFixture {
 protected:
  float BodyPitch() const {  // degrees the body model's nose is raised
    const engine::Transform& body = motorbike->bikeSetting.MainBody->transform();
    return math::ToEuler(body.LocalRotation()).x > 180 ? 360 - math::ToEuler(body.LocalRotation()).x
                                                         : -math::ToEuler(body.LocalRotation()).x;
  }
};

TEST_F(BikeRideTest, RidesThroughTheGearsToTopSpeedLeansRoundACircleSlidesPopsAWheelieAndGetsOff) {
  ASSERT_TRUE(Build());
  GetOn(*motorbike);
  ASSERT_TRUE(Riding(*motorbike));

  // Up through the gears, in order, until the speed stops rising: the top speed, where the
  // engine, far past its torque peak in fourth, pulls no harder than the wheels drag.
  std::vector<int> gears{motorbike->currentGear};
  Key(KeyCode::W, true);
  float lastSample = 0;
  int second = 0;
  const bool levelled = RunUntil(150, [&] {
    if (motorbike->currentGear != gears.back()) gears.push_back(motorbike->currentGear);
    if (++second % 300 != 0) return false;  // every five seconds
    const bool flat = motorbike->speed > 100 && motorbike->speed - lastSample < 1;
    lastSample = motorbike->speed;
    return flat;
  });
  const float top = motorbike->speed;
  Key(KeyCode::W, false);
  EXPECT_TRUE(levelled) << "reached its top speed";
  EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_GT(top, 100);
  EXPECT_LT(top, motorbike->bikeSetting.LimitForwardSpeed);
  EXPECT_GT(motorbike->motorRPM, motorbike->bikeSetting.shiftDownRPM * 2) << "high in the rev range";
  EXPECT_LT(motorbike->motorRPM, motorbike->bikeSetting.shiftUpRPM) << "short of the revs for fifth";
  EXPECT_GT(Upright(*motorbike), 0.99f);

  // Off the throttle and braking down to 60.
  Key(KeyCode::S, true);
  ASSERT_TRUE(RunUntil(40, [&] { return motorbike->speed < 60; }));
  Key(KeyCode::S, false);

  // Boost in a high gear: up on the back wheel, down again on letting go.
  ASSERT_GT(motorbike->speed, 30);
  Key(KeyCode::W, true);
  Key(KeyCode::LeftShift, true);
  ASSERT_TRUE(RunUntil(6, [&] { return motorbike->currentGear > 1; }));
  Run(2);
  EXPECT_NEAR(motorbike->Wheelie, motorbike->bikeSetting.maxWheelie, 1.5f) << "held at its top, give or take a frame";
  EXPECT_NEAR(BodyPitch(), motorbike->bikeSetting.maxWheelie, 1) << "the front is up";
  Key(KeyCode::LeftShift, false);
  Key(KeyCode::W, false);
  Run(1);
  EXPECT_EQ(motorbike->Wheelie, 0);

  // Throttle and brake together: the rear wheel loses its grip and slides.
  Key(KeyCode::W, true);
  Key(KeyCode::Space, true);
  const float before = motorbike->speed;
  Run(1.5f);
  EXPECT_GT(motorbike->slipFactor, 1.5f);
  EXPECT_NEAR(motorbike->RearCollider()->sidewaysFriction.stiffness, 1 / motorbike->slipFactor, 1e-4f);
  EXPECT_LT(motorbike->speed, before) << "the brake slows it as it slides";
  EXPECT_GT(Upright(*motorbike), 0.99f);
  Key(KeyCode::Space, false);
  Key(KeyCode::W, false);
  Run(1);

  // Braking back to town speed for the turn.
  Key(KeyCode::S, true);
  ASSERT_TRUE(RunUntil(40, [&] { return motorbike->speed < 36; }));
  Key(KeyCode::S, false);

  // Round a 30 m circle to the right at about 35: the touch steer is trimmed until the bike
  // turns at speed / 30 m, and the radius is what it rode over the last six seconds.
  motorbike->controlMode = game::BikeControl::touch;
  const auto heading = [&] { return std::atan2(motorbike->transform().Forward().x, motorbike->transform().Forward().z); };
  float steer = 0.2f, last = heading(), travelled = 0, turned = 0, leanInto = 0;
  bool fell = false;
  for (int i = 0; i < static_cast<int>(16 / kFrame); ++i) {
    motorbike->BikeAccelForward(0.08f);  // a steady part throttle: the rear wheel turns at about 35
    motorbike->BikeSteer(steer);
    runtime().RunFrames(1, kFrame);
    const float now = heading();
    const float yawRate = std::remainder(now - last, 2 * math::kPi) / kFrame;
    last = now;
    const float v = motorbike->speed / game::BikeControl::kSpeedFactor;
    steer = std::clamp(steer + 4 * (v / 30 - yawRate) * kFrame, -1.f, 1.f);
    if (i > 10 / kFrame) {
      travelled += v * kFrame;
      turned += yawRate * kFrame;
      const engine::Transform& body = motorbike->bikeSetting.MainBody->transform();
      leanInto = std::max(leanInto, math::Dot(body.Up(), motorbike->transform().Right()));
    }
    fell = fell || Upright(*motorbike) < 0.99f;
  }
  EXPECT_NEAR(travelled / turned, 30, 3) << "rode a 30 m circle";
  EXPECT_GT(leanInto, 0.02f) << "the body leans into the right-hand turn";
  EXPECT_FALSE(fell);
  motorbike->BikeAccelForward(0);
  motorbike->BikeSteer(0);
  Run(1);
  motorbike->controlMode = game::BikeControl::simple;

  // Brake to a stop and get off beside the bike.
  Key(KeyCode::S, true);
  ASSERT_TRUE(RunUntil(30, [&] { return motorbike->speed < 1; }));
  Key(KeyCode::S, false);
  EXPECT_TRUE(motorbike->MotoExitButton->ActiveSelf()) << "the get-off button shows at a stop";
  GetOff(*motorbike);
  EXPECT_FALSE(canvas->EnteredMotobike);
  EXPECT_FALSE(motorbike->Enabled());
  EXPECT_TRUE(player->Enabled());
  EXPECT_FALSE(player->transform().IsChildOf(motorbike->transform()));
  EXPECT_LT(math::Distance(player->transform().Position(), motorbike->transform().Position()), 2.f);
}

// Played by the keyboard the bike's screen has no driving buttons. Played by touch it shows
// them and the bike rides by them, not by the keys: throttle away, steer right into a turn,
// brake; a throttle held while getting off is let go. The bicycle has no boost or hand brake.
TEST_F(BikeRideTest, OnTouchControlsTheHeldButtonsRideTheBike) {
  ASSERT_TRUE(Build());
  const auto shown = [](game::BikeControl& bike, const char* button) {
    engine::Transform* found = bike.transform().Find(std::string("BikeHud/TouchButtons/") + button);
    return found != nullptr && found->gameObject().ActiveInHierarchy();
  };
  GetOn(*motorbike);
  EXPECT_FALSE(shown(*motorbike, "Throttle")) << "the keyboard rides without them";
  EXPECT_EQ(motorbike->controlMode, game::BikeControl::simple);
  GetOff(*motorbike);

  game::Dravik_Settings* settings = game::Dravik_Settings::Instance();
  ASSERT_NE(settings, nullptr);
  settings->controllerType = game::Dravik_Settings::ControllerType::Mobile;
  GetOn(*bicycle);
  EXPECT_TRUE(shown(*bicycle, "Throttle"));
  EXPECT_FALSE(shown(*bicycle, "Wheelie") || shown(*bicycle, "HandBrake")) << "a bicycle has neither";
  GetOff(*bicycle);

  GetOn(*motorbike);
  ASSERT_TRUE(Riding(*motorbike));
  EXPECT_EQ(motorbike->controlMode, game::BikeControl::touch);
  for (const char* button : {"SteerLeft", "SteerRight", "Throttle", "Brake", "Wheelie", "HandBrake"})
    EXPECT_TRUE(shown(*motorbike, button)) << button;
  Key(KeyCode::W, true);
  Run(2);
  Key(KeyCode::W, false);
  EXPECT_LT(motorbike->speed, 1) << "the keys do not ride it";

  engine::UiTestDriver driver(runtime(), kFrame);
  const auto at = [&](const char* button) {
    return engine::UiTestDriver::ScreenCentre(
        motorbike->transform().Find(std::string("BikeHud/TouchButtons/") + button)->gameObject());
  };
  const auto heading = [&] { return std::atan2(motorbike->transform().Forward().x, motorbike->transform().Forward().z); };
  driver.Down(0, at("Throttle"));
  ASSERT_TRUE(RunUntil(20, [&] { return motorbike->speed > 30; })) << "the throttle pulls away";
  const float straight = heading();
  driver.Down(1, at("SteerRight"));
  Run(1.5f);
  driver.Up(1, at("SteerRight"));
  EXPECT_GT(std::remainder(heading() - straight, 2 * math::kPi), 0.1f) << "turned right";
  EXPECT_GT(Upright(*motorbike), 0.99f);
  driver.Up(0, at("Throttle"));
  const float cruising = motorbike->speed;
  driver.Down(0, at("Brake"));
  Run(1.5f);
  driver.Up(0, at("Brake"));
  EXPECT_LT(motorbike->speed, cruising - 10) << "the brake slows it";

  ASSERT_TRUE(RunUntil(30, [&] { return motorbike->speed < 1; }));
  driver.Down(0, at("Throttle"));
  GetOff(*motorbike);
  EXPECT_EQ(motorbike->accelFwd, 0) << "the throttle let go with the screen";
  settings->controllerType = game::Dravik_Settings::ControllerType::Keyboard;
}

TEST_F(BikeRideTest, BicyclePedalsTurnWithItsSpeed) {
  ASSERT_TRUE(Build());
  GetOn(*bicycle);
  ASSERT_TRUE(Riding(*bicycle));
  auto* pedals = bicycle->GetComponent<game::BikePedal>();
  ASSERT_NE(pedals, nullptr);
  Key(KeyCode::W, true);
  Run(4);
  // Over one second the crank turns by the speed × rotationSpeed degrees, summed frame by frame.
  float expected = 0;
  const float from = pedals->Turned();
  for (int i = 0; i < 60; ++i) {
    runtime().RunFrames(1, kFrame);
    expected += bicycle->speed * pedals->rotationSpeed * kFrame;
  }
  Key(KeyCode::W, false);
  EXPECT_GT(bicycle->speed, 5);
  EXPECT_NEAR(pedals->Turned() - from, expected, expected * 0.02f);
  EXPECT_LT(bicycle->speed, bicycle->bikeSetting.LimitForwardSpeed + 2);
}

}  // namespace
