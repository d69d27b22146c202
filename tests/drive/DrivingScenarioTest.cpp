// The player drives the spawned car for 20 s with the on-screen pedal and steering buttons
// pressed through the event system, then for 20 s with the keyboard, while the chase
// camera keeps behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/drive/DriveTest.h"

namespace {

using engine::Vec3;
using game::Dravik_CarControllerV3;
namespace math = engine::math;

class DrivingScenarioTest : public DriveTest {
 protected:
  DrivingScenarioTest() {
    game::DATA::SetInt(game::SavedKeys::kPedal, 2);
    game::DATA::SetFloat(game::SavedKeys::kNosCharge, 1.f);
    FlatMap(4000);
  }

  struct Drive {
    float topSpeed = 0;     // km/h
    float turned = 0;       // degrees of heading change, positive to the right
    float nearest = 1e9f;   // m, rig behind the car
    float farthest = 0;     // m
    float lowest = 1e9f;    // m, rig above the car
    float highest = -1e9f;  // m
  };

  // 20 s of driving, steering by short taps (0.1 s in every 0.5 s) from 2 s to 10 s; the
  // camera's place is checked once it has settled.
  Drive Twenty(const std::function<void(bool)>& steer) {
    Drive d;
    float heading = car->transform().EulerAngles().y;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      if (frame >= 120 && frame < 600 && (frame - 120) % 30 == 0) steer(true);
      if (frame >= 120 && frame < 600 && (frame - 120) % 30 == 6) steer(false);
      Frames(1);
      const float now = car->transform().EulerAngles().y;
      d.turned += math::DeltaAngle(heading, now);
      heading = now;
      d.topSpeed = std::max(d.topSpeed, car->speed);
      if (frame < 60) continue;
      const Vec3 offset = rig->transform().Position() - car->transform().Position();
      const float behind = -math::Dot(offset, car->transform().Forward());
      d.nearest = std::min(d.nearest, behind);
      d.farthest = std::max(d.farthest, behind);
      d.lowest = std::min(d.lowest, offset.y);
      d.highest = std::max(d.highest, offset.y);
    }
    return d;
  }
  void ExpectCameraBehind(const Drive& d) {
    // 6 m behind and 2 m up at rest, down to 75 % at speed; turning swings it a little.
    EXPECT_GT(d.nearest, 3.5f);
    EXPECT_LT(d.farthest, 6.5f);
    EXPECT_GT(d.lowest, 1.3f);
    EXPECT_LT(d.highest, 2.2f);
  }

  Dravik_CarControllerV3* car = nullptr;
  game::Dravik_Camera* rig = nullptr;
};

TEST_F(DrivingScenarioTest, OnScreenButtonsThenKeyboardDriveTheSpawnedCar) {
  settings().controllerType = game::Dravik_Settings::ControllerType::Mobile;
  rig = Rig();
  Hud();
  car = game::Dravik::SpawnDravik(*CarTemplate("Player"), {0, 0.45f, -1000}, {1, 0, 0, 0}, true, true, true);
  Seconds(1);
  ASSERT_EQ(rig->playerCar(), car);

  Hold(0, "Gas");
  const Drive touch = Twenty([this](bool down) { down ? Hold(1, "Right") : Release(1, "Right"); });
  Release(0, "Gas");
  EXPECT_GT(touch.topSpeed, 40.f);
  EXPECT_GT(touch.turned, 20.f);  // to the right
  ExpectCameraBehind(touch);

  // The brake button slows it down; the keyboard takes over while it still rolls.
  const float before = car->speed;
  Hold(0, "Brake");
  Seconds(3);
  Release(0, "Brake");
  Frames(1);
  EXPECT_LT(car->speed, before * 0.5f);
  EXPECT_EQ(car->direction, 1);

  settings().controllerType = game::Dravik_Settings::ControllerType::Keyboard;
  engine::Destroy(engine::GameObject::Find("DravikCanvas(Clone)"));
  Hud();  // a keyboard HUD hides its touch controls and stays out of the way
  Frames(1);
  Key(engine::KeyCode::W, true);
  const Drive keys = Twenty([this](bool down) { Key(engine::KeyCode::A, down); });
  Key(engine::KeyCode::W, false);
  EXPECT_GT(keys.topSpeed, 40.f);
  EXPECT_LT(keys.turned, -20.f);  // to the left
  ExpectCameraBehind(keys);
}

}  // namespace
