// The follow rig on the motorbike: its rest distance and height, the pull-in with speed,
// the look back while B is held, the mode key with no other mode to go to, the hidden
// camera, the FOV it settles at; and the chase view pulled in front of a wall.
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/vehicles/BikeFixture.h"
#include "vehicles/flight/ChopperCamera.h"

namespace {

using engine::KeyCode;
using engine::Vec3;
namespace math = engine::math;

// A quarter is lost over the first 100 km/h: at 50 the share is 1 - 0.25 * 0.5 = 0.875. The 99 and
// 100 rows sit on either side of the point where it stops shrinking, and 250 shows it stays at
// 0.75.
TEST(ChopperCameraShrink, DistanceAndHeightShrinkLinearlyToThreeQuartersAtAHundredKmh) {
  const struct {
    float kmh, share;
  } cases[] = {{0, 1}, {20, 0.95f}, {50, 0.875f}, {99, 0.7525f}, {100, 0.75f}, {250, 0.75f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(game::ChopperCamera::SpeedShrink(c.kmh), c.share) << c.kmh << " km/h";
}

class ChopperCameraTest : public BikeFixture {
 protected:
  // Null when the zone has no camera object or that object carries no ChopperCamera; the zone
  // itself must exist.
  game::ChopperCamera* Rig(game::BikeControl& bike) {
    auto* zone = bike.GetComponent<game::EnterExitMotorbike>();
    return zone->Choper_Camera ? zone->Choper_Camera->GetComponent<game::ChopperCamera>() : nullptr;
  }
  // Distance behind and height above the bike, in the bike's frame.
  static Vec3 Offset(const game::ChopperCamera& rig, const game::BikeControl& bike) {
    // Behind the bike is negative z and in front is positive, whichever way the bike faces in the
    // world.
    return bike.transform().InverseTransformDirection(rig.transform().Position() - bike.transform().Position());
  }
};

TEST_F(ChopperCameraTest, FollowsTheBikeCloserWithSpeedLooksBackAndHides) {
  ASSERT_TRUE(Build());
  GetOn(*motorbike);
  game::ChopperCamera* rig = Rig(*motorbike);
  ASSERT_NE(rig, nullptr);
  auto* zone = motorbike->GetComponent<game::EnterExitMotorbike>();
  EXPECT_FALSE(rig->useOcclusion) << "the bikes ride without the pull-in";
  Run(2);
  Vec3 at = Offset(*rig, *motorbike);
  EXPECT_NEAR(at.z, -zone->DistanceCamera, 0.05f);
  EXPECT_NEAR(at.y, zone->HeightCamera, 0.05f);
  EXPECT_FALSE(rig->transform().IsChildOf(motorbike->transform())) << "the chase rig moves in the world";
  ASSERT_NE(rig->thisCam(), nullptr);
  // 50 + 20 * 20 / 150 + 5 comes to about 57.67, although the bike is standing still here.
  EXPECT_NEAR(rig->thisCam()->fieldOfView, 50 + 20 * 20 / 150.f + 5, 0.1f) << "its speed always eases to 20";

  Key(KeyCode::B, true);
  Run(1.5f);
  // Looking back mirrors the rig through the bike, so z keeps its size and changes sign.
  EXPECT_NEAR(Offset(*rig, *motorbike).z, zone->DistanceCamera, 0.1f) << "in front, looking back";
  Key(KeyCode::B, false);
  Run(1.5f);
  EXPECT_NEAR(Offset(*rig, *motorbike).z, -zone->DistanceCamera, 0.1f);

  Key(KeyCode::V, true);
  Run(0.1f);
  Key(KeyCode::V, false);
  EXPECT_EQ(rig->cameraMode, game::ChopperCamera::CameraMode::TPS) << "no fixed or cinematic camera to go to";

  Key(KeyCode::W, true);
  // Past 100 km/h as the rig reckons speed (the velocity × 3.6, not the bike's × 2.7).
  ASSERT_TRUE(RunUntil(60, [&] { return motorbike->speed > 80; }));
  // 80 on the bike's scale is 80 / 2.7, about 29.6 m/s or 107 km/h, so the shrink has already
  // reached its floor and the exact speed no longer matters. The extra second lets the rig close
  // in, with the throttle still held so that the speed does not drop back below 100.
  Run(1);
  at = Offset(*rig, *motorbike);
  // Distance and height shrink by the same share, so the straight-line length shrinks by it too,
  // and one comparison covers both.
  const float distance = std::hypot(at.z, at.y);
  EXPECT_NEAR(distance, 0.75f * std::hypot(zone->DistanceCamera, zone->HeightCamera), 0.1f);
  Key(KeyCode::W, false);

  rig->ToggleCamera(false);
  Run(0.1f);
  EXPECT_FALSE(rig->thisCam()->gameObject().ActiveSelf());
  rig->ToggleCamera(true);
  Run(0.1f);
  EXPECT_TRUE(rig->thisCam()->gameObject().ActiveSelf());
  GetOff(*motorbike);
  // Getting off undoes what boarding changed: the pull-in is on again and the bike's camera object
  // is inactive.
  EXPECT_TRUE(rig->useOcclusion);
  EXPECT_FALSE(zone->Choper_Camera->ActiveSelf());
}

TEST_F(ChopperCameraTest, AWallBehindTheTargetPullsTheChaseViewInFrontOfIt) {
  // This scene is built by hand and never calls Build, so the bike pointers stay null in this
  // test.
  auto* ground = engine::GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
  auto* target = engine::GameObject::Create("Craft");
  target->transform().SetPosition({0, 1, 0});
  target->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
  // Kinematic, so the craft hangs at height 1 instead of falling and the rig has a still target.
  target->AddComponent<engine::Rigidbody>()->isKinematic = true;
  auto* wall = engine::GameObject::Create("Wall");
  // The wall is 0.5 m deep around z = -3, so the face toward the craft is at -3 + 0.25 = -2.75. It
  // stands between the craft at z = 0 and the rig's free position at z = -6.
  wall->transform().SetPosition({0, 2, -3});
  wall->AddComponent<engine::BoxCollider>()->size = {10, 6, 0.5f};
  auto* rigObject = engine::GameObject::Create("Rig");
  auto* rig = rigObject->AddComponent<game::ChopperCamera>();
  auto* lens = engine::GameObject::Create("Camera");
  lens->transform().SetParent(&rigObject->transform(), false);
  lens->AddComponent<engine::Camera>();
  rig->SetTarget(target);
  Run(1.5f);
  EXPECT_NEAR(rig->transform().Position().z, -2.75f + 0.2f, 0.05f) << "0.2 m in front of the wall's face";
  // With the pull-in off the rig goes back to z = -6, past the wall, which shows that the wall was
  // what held it at -2.55.
  rig->useOcclusion = false;
  Run(0.5f);
  EXPECT_NEAR(rig->transform().Position().z, -6, 0.05f);
}

}  // namespace
