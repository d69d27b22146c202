// The character package's simple car and motorcycle as City_v2 places them: parked they
// stay put; ridden (IsOn, as the character's driving state sets it) they drive, steer and
// brake under the move keys, the motorcycle upright on its two wheels. The character walks
// to the car, gets on with E, drives it off and gets off again.
#include <gtest/gtest.h>

#include <cmath>

#include "character/vehicle/Vehicle.h"
#include "tests/character/OnFootTest.h"

using namespace engine;
using game::Vehicle;

namespace {

class PackageVehicleTest : public OnFootTest {
 protected:
  Vehicle* Find(Vehicle::VehicleType type) {
    for (Vehicle* v : FindObjectsOfType<Vehicle>())
      if (v->TypeOfVehicle == type) return v;
    return nullptr;
  }
  static float Yaw(const Vehicle& v) { return v.transform().EulerAngles().y; }
  static float Speed(const Vehicle& v) { return math::Magnitude(v.GetComponent<Rigidbody>()->Velocity()); }
  // Walks toward `to`, the camera turned that way each quarter second, until the character
  // stands in the vehicle's boarding area.
  bool WalkIntoAreaOf(const Vehicle& v) {
    Key(KeyCode::W, true);
    for (int i = 0; i < 80 && player->VehicleInArea.Get() != &v; ++i) {
      const Vec3 d = v.transform().Position() - Position();
      rig->rotY = std::atan2(d.x, d.z) * math::kRad2Deg;
      Run(0.25f);
    }
    Key(KeyCode::W, false);
    return player->VehicleInArea.Get() == &v && player->ToEnterVehicle;
  }
  float FromGrip(HumanBodyBones bone, const Ref<GameObject>& grip) const {
    return math::Distance(player->Anim->GetBoneTransform(bone)->Position(), grip->transform().Position());
  }
};

TEST_F(PackageVehicleTest, TheCharacterWalksToTheCarGetsOnDrivesThirtyMetresAndGetsOff) {
  ASSERT_TRUE(Enter());
  Vehicle* car = Find(Vehicle::Car);
  ASSERT_NE(car, nullptr);
  ASSERT_TRUE(WalkIntoAreaOf(*car));
  Run(0.5f);
  EXPECT_FALSE(player->IsDriving) << "standing in the area is not getting on";

  Tap(KeyCode::E);
  Run(1);
  ASSERT_TRUE(player->IsDriving);
  EXPECT_FALSE(player->ToEnterVehicle);
  EXPECT_TRUE(car->IsOn);
  EXPECT_LT(math::Distance(Position(), car->PlayerLocation->transform().Position()), 0.05f) << "in the seat";
  EXPECT_TRUE(player->GetComponent<CapsuleCollider>()->isTrigger);
  EXPECT_FALSE(player->Body->useGravity);
  EXPECT_LT(FromGrip(HumanBodyBones::RightHand, car->RightHandPositionIK), 0.05f) << "hands on the wheel";
  EXPECT_LT(FromGrip(HumanBodyBones::LeftHand, car->LeftHandPositionIK), 0.05f);
  EXPECT_LT(FromGrip(HumanBodyBones::RightFoot, car->RightFootPositionIK), 0.08f) << "feet on the pedals";
  EXPECT_LT(FromGrip(HumanBodyBones::LeftFoot, car->LeftFootPositionIK), 0.08f);

  const Vec3 parkedAt = car->transform().Position();
  Key(KeyCode::W, true);
  // Off the pavement into the road and straight on down it.
  Run(1.5f);
  for (const KeyCode steer : {KeyCode::A, KeyCode::D}) {
    Key(steer, true);
    Run(0.6f);
    Key(steer, false);
  }
  for (int i = 0; i < 60 && math::Distance(car->transform().Position(), parkedAt) < 30; ++i) Run(0.25f);
  EXPECT_GT(math::Distance(car->transform().Position(), parkedAt), 30.f) << "the move keys drive it";
  EXPECT_LT(math::Distance(Position(), car->PlayerLocation->transform().Position()), 0.05f) << "the rider goes along";
  EXPECT_LT(FromGrip(HumanBodyBones::RightHand, car->RightHandPositionIK), 0.05f);
  // The camera stands behind the car, at its driving distance from the pivot.
  const Vec3 camera = player->MainCamera->transform().Position();
  EXPECT_LT(math::Dot(camera - car->transform().Position(), car->transform().Forward()), -4.f);
  EXPECT_NEAR(math::Distance(camera, rig->transform().Position()), rig->DistanceCarDriving, 0.5f);
  Key(KeyCode::W, false);
  Key(KeyCode::Space, true);
  Run(3);
  Key(KeyCode::Space, false);
  EXPECT_LT(Speed(*car), 0.5f);

  Tap(KeyCode::E);
  Run(1.5f);
  EXPECT_FALSE(player->IsDriving);
  EXPECT_FALSE(car->IsOn);
  EXPECT_FALSE(player->GetComponent<CapsuleCollider>()->isTrigger);
  EXPECT_TRUE(player->Body->useGravity);
  EXPECT_TRUE(player->IsGrounded) << "standing beside the car";
  const Vec3 off = Position() - car->transform().Position();
  EXPECT_NEAR(std::sqrt(off.x * off.x + off.z * off.z), 1.2f, 0.3f);
  EXPECT_LT(math::Dot(off, car->transform().Right()), -0.9f) << "on the driver's side";
  const Vec3 leftAt = car->transform().Position();
  // The throttle key walks the character on along the car, which stays where it was left.
  Key(KeyCode::W, true);
  Run(2);
  EXPECT_GT(GroundSpeed(), 1.f) << "the keys walk the character again";
  Run(2);
  Key(KeyCode::W, false);
  EXPECT_LT(math::Distance(car->transform().Position(), leftAt), 0.1f) << "nobody drives it now";
  EXPECT_FALSE(player->VehicleInArea) << "out of its area";
}

TEST_F(PackageVehicleTest, ParkedTheyStayRiddenTheyDriveSteerAndBrake) {
  ASSERT_TRUE(Enter());
  player->SetEnabled(false);  // the keys are the vehicle's alone
  for (const Vehicle::VehicleType type : {Vehicle::Car, Vehicle::Motorcycle}) {
    SCOPED_TRACE(type == Vehicle::Car ? "car" : "motorcycle");
    Vehicle* v = Find(type);
    ASSERT_NE(v, nullptr);
    const Vec3 parkedAt = v->transform().Position();
    EXPECT_GT(math::Dot(v->transform().Up(), math::Up()), 0.95f) << "it stands on its wheels";
    Key(KeyCode::W, true);
    Run(1.5f);
    EXPECT_LT(math::Distance(v->transform().Position(), parkedAt), 0.1f) << "nobody rides it";

    v->IsOn = true;
    const float yaw = Yaw(*v);
    Run(2);
    const Vec3 travelled = v->transform().Position() - parkedAt;
    EXPECT_GT(math::Dot(travelled, math::Euler(0, yaw, 0) * math::Forward()), 6.f) << "throttle drives it forward";
    // Off the pavement into the road: to the left.
    Key(KeyCode::A, true);
    Run(0.8f);
    Key(KeyCode::A, false);
    EXPECT_LT(math::DeltaAngle(yaw, Yaw(*v)), -12.f) << "steering left turns it left";
    EXPECT_GT(math::Dot(v->transform().Up(), math::Up()), 0.8f) << "upright through the turn";
    Key(KeyCode::W, false);
    Key(KeyCode::Space, true);
    Run(3);
    Key(KeyCode::Space, false);
    EXPECT_LT(Speed(*v), 0.5f) << "the brake stops it";
    EXPECT_GT(math::Dot(v->transform().Up(), math::Up()), 0.9f);
    v->IsOn = false;
  }
}

}  // namespace
