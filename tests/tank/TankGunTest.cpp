// The real tank's gun, switched on as boarding does with its camera and screen up: the
// turret follows the orbit camera's aim within its rate with the barrel's collider on it,
// the barrel keeps to its limits, a shot wrecks a parked car, and the reload holds the next
// shot for 3 s.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/traffic/TrafficFactory.h"
#include "engine/ui/Text.h"
#include "tests/tank/TankFixture.h"
#include "vehicles/tank/Tormund_MainCamera.h"
#include "vehicles/tank/Tormund_UIDashboard.h"
#include "vehicles/tankgun/Tormund_TankGunController.h"
#include "world/people/Npc_Car_Function.h"

namespace {

using engine::Vec3;
using game::Tormund_MainCamera;
using game::Tormund_TankGunController;

class TankGunTest : public TankFixture {
 protected:
  // The tank parked with its camera and screen shown, then its controller and gun on.
  Tormund_TankGunController* Arm(Vec3 at = {0, 0.05f, 0}) {
    if (Park(at, false) == nullptr) return nullptr;
    engine::Transform* rig = tank->transform().Find("TankCamera");
    engine::Transform* hud = tank->transform().Find("TankHud");
    if (rig == nullptr || hud == nullptr) return nullptr;
    rig->gameObject().SetActive(true);
    hud->gameObject().SetActive(true);
    camera = rig->gameObject().GetComponent<Tormund_MainCamera>();
    dashboard = hud->gameObject().GetComponent<game::Tormund_UIDashboard>();
    gun = tank->GetComponent<Tormund_TankGunController>();
    if (camera == nullptr || dashboard == nullptr || gun == nullptr) return nullptr;
    camera->SetTarget(tank->gameObject());
    tank->SetEnabled(true);
    gun->SetEnabled(true);
    return gun;
  }

  // The barrel's signed tip in degrees: positive down, negative up.
  float BarrelPitch() const {
    const float x = gun->barrel->transform().LocalEulerAngles().x;
    return x > 180 ? x - 360 : x;
  }

  std::string AmmoText() const { return dashboard->currentAmmo ? dashboard->currentAmmo->text() : "?"; }

  void Click() {
    Key(engine::KeyCode::Mouse0, true);
    Run(kFrame);
    Key(engine::KeyCode::Mouse0, false);
    Run(kFrame);
  }

  Tormund_MainCamera* camera = nullptr;
  game::Tormund_UIDashboard* dashboard = nullptr;
  Tormund_TankGunController* gun = nullptr;
};

TEST_F(TankGunTest, TheTurretFollowsTheOrbitAimWithinItsRate) {
  ASSERT_NE(Arm(), nullptr);
  camera->orbitY = 0;
  camera->orbitX = 90;  // the view swung to the right of the hull
  float fastest = 0;
  for (int frame = 0; frame < 240; ++frame) {
    Run(kFrame);
    fastest = std::max(fastest, std::abs(gun->turretYawRate()));
  }
  EXPECT_LE(fastest, gun->maximumAngularVelocity + 0.01f);
  EXPECT_GT(fastest, 1.f) << "the turret never got going";
  EXPECT_NEAR(gun->turretAngle(), 90, 8);
  // The barrel's collider rides on the hull's body but stays on the turned barrel.
  const engine::Transform* tube = tank->transform().Find("GunColliders/BarrelCollider");
  ASSERT_NE(tube, nullptr);
  EXPECT_LT(engine::math::Distance(tube->Position(), gun->barrel->transform().Position()), 0.01f);
  EXPECT_LT(engine::math::Angle(tube->Rotation(), gun->barrel->transform().Rotation()), 0.5f);
  camera->orbitX = -45;
  Run(4);
  EXPECT_NEAR(gun->turretAngle(), -45, 8);
  EXPECT_NEAR(Heading(), 0, 3) << "the hull was turned with the turret";
}

TEST_F(TankGunTest, TheBarrelKeepsWithinItsLimitsInTheSight) {
  ASSERT_NE(Arm(), nullptr);
  camera->ChangeCamera(Tormund_MainCamera::CameraMode::FPS);
  struct Case {
    float mouseY;  // pixels a frame
    float limit;   // degrees, positive down
  };
  for (const Case c : {Case{40, -25}, Case{-40, 10}, Case{40, -25}}) {
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
      input().Push(engine::InputEvent::MouseMove({320, 180}, {0, c.mouseY}));
      Run(kFrame);
      lowest = std::max(lowest, BarrelPitch());
      highest = std::min(highest, BarrelPitch());
    }
    EXPECT_NEAR(BarrelPitch(), c.limit, 0.5f) << c.mouseY;
    EXPECT_LE(lowest, 10.01f);
    EXPECT_GE(highest, -25.01f);
    EXPECT_NEAR(gun->barrel->transform().LocalEulerAngles().y, 0, 0.01f);
  }
}

TEST_F(TankGunTest, AShotWrecksAParkedCarAhead) {
  ASSERT_NE(Arm(), nullptr);
  const engine::GameObject* look = engine::Templates::Load("Traffic/Car0");
  ASSERT_NE(look, nullptr);
  // Dressed as the traffic dresses it: its body and collider on the object with the receiver.
  engine::GameObject* car = engine::TrafficFactory::CreateCar(
      {0, 0, 20}, engine::math::Identity(), *engine::Instantiate(*look, {0, 0, 20}, engine::math::Identity()));
  auto* wreck = car->GetComponent<game::Npc_Car_Function>();
  ASSERT_NE(wreck, nullptr);
  camera->orbitX = 0;
  camera->orbitY = 4;  // the view dipped onto the car
  Run(3.5f);            // the gun comes up loading
  ASSERT_FALSE(wreck->IsDestroyed());
  const Vec3 before = Position();
  Click();
  Run(1);
  EXPECT_TRUE(wreck->IsDestroyed());
  EXPECT_LT(Position().z, before.z) << "no recoil";
}

TEST_F(TankGunTest, TheReloadHoldsTheNextShotForThreeSeconds) {
  ASSERT_NE(Arm(), nullptr);
  Run(1);
  EXPECT_EQ(AmmoText(), "R") << "a gun just manned is still loading";
  Run(2.5f);
  const int full = gun->currentAmmo;
  EXPECT_EQ(AmmoText(), std::to_string(full));
  Click();
  EXPECT_EQ(gun->currentAmmo, full - 1);
  EXPECT_EQ(AmmoText(), "R");
  Run(2.9f - 2 * kFrame);
  Click();  // pressed at 2.9 s
  EXPECT_EQ(gun->currentAmmo, full - 1);
  EXPECT_EQ(AmmoText(), "R");
  Run(0.2f - kFrame);
  // The dashboard's button reaches the gun by its message.
  tank->gameObject().SendMessage("Fire");
  EXPECT_EQ(gun->currentAmmo, full - 2);
}

}  // namespace
