// The character package's simple car and motorcycle as City_v2 places them: parked they
// stay put; ridden (IsOn, as the character's driving state sets it) they drive, steer and
// brake under the move keys, the motorcycle upright on its two wheels.
#include <gtest/gtest.h>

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
};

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
