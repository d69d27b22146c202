// The helicopter's follow rig over the city, changed with V as a player does: from the chase
// view to the map's roadside camera, which watches the helicopter rather than the car left
// parked, on to the cinematic camera ahead of it looking back, and round to the chase view.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/vehicles/MapFlightTest.h"
#include "vehicles/boarding/EnterExitChoper.h"
#include "vehicles/flight/ChopperCamera.h"

namespace {

using engine::KeyCode;
using Mode = game::ChopperCamera::CameraMode;
namespace math = engine::math;

class FlightCameraModesTest : public MapFlightTest {
 protected:
  void Press(KeyCode key) {
    Key(key, true);
    Run(0.1f);
    Key(key, false);
  }
  // How squarely the rig's lens faces `object`, 1 dead ahead.
  static float Facing(const game::ChopperCamera& rig, const engine::GameObject& object) {
    const engine::Transform& lens = rig.thisCam()->transform();
    return math::Dot(lens.Forward(), math::Normalized(object.transform().Position() - lens.Position()));
  }
  static float Distance(const game::ChopperCamera& rig, const engine::GameObject& object) {
    return math::Distance(rig.thisCam()->transform().Position(), object.transform().Position());
  }
};

TEST_F(FlightCameraModesTest, VTakesTheHelicopterViewToTheRoadsideAndCinematicCamerasAndBack) {
  ASSERT_TRUE(Enter("City_v2"));
  AnswerHint();
  engine::GameObject* heli = Craft("Flyers/Helicopter");
  ASSERT_NE(heli, nullptr);
  auto* zone = heli->GetComponent<game::EnterExitChoper>();
  Board(*heli, 3.5f, *zone->ChoperEnterButton);
  ASSERT_TRUE(zone->Flown());
  auto* rig = zone->Choper_Camera->GetComponent<game::ChopperCamera>();
  ASSERT_NE(rig, nullptr);
  Key(KeyCode::Space, true);
  Run(4);
  Key(KeyCode::Space, false);
  Run(1);
  ASSERT_GT(heli->transform().Position().y, 5) << "up off its pad";
  ASSERT_EQ(rig->cameraMode, Mode::TPS);

  Press(KeyCode::V);
  EXPECT_EQ(rig->cameraMode, Mode::FIXED);
  Run(1.5f);
  EXPECT_GT(Facing(*rig, *heli), 0.95f) << "the roadside camera watches the helicopter";
  EXPECT_LT(Distance(*rig, *heli), 60);

  Press(KeyCode::V);
  EXPECT_EQ(rig->cameraMode, Mode::CINEMATIC);
  Run(2);
  EXPECT_GT(Facing(*rig, *heli), 0.95f) << "ahead of it, looking back";
  EXPECT_NEAR(Distance(*rig, *heli), 10, 1.5f);

  Press(KeyCode::V);
  EXPECT_EQ(rig->cameraMode, Mode::TPS);
  Run(1.5f);
  EXPECT_EQ(rig->transform().Parent(), nullptr) << "the chase rig moves in the world again";
  EXPECT_GT(Facing(*rig, *heli), 0.9f);
  EXPECT_LT(math::Dot(rig->transform().Position() - heli->transform().Position(), heli->transform().Forward()), 0)
      << "behind it";
}

}  // namespace
