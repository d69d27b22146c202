// The articulated truck of the maps on a flat test map: it pulls its trailer round a right
// angle at 30 km/h with the trailer upright and steady on its hitch, and backs up a few metres.
#include <cmath>
#include <iostream>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/content/ContentTest.h"
#include "tools/cargen/TruckTrailer.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_TruckTrailer.h"
#include "vehicle/registry/Dravik.h"

namespace {

using engine::Vec3;
using game::Dravik_CarControllerV3;
using game::Dravik_TruckTrailer;

constexpr float kStep = 0.02f;  // s, one physics step a frame

class TruckTrailerTest : public ContentTest {
 protected:
  TruckTrailerTest() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {2000, 1, 2000};
    engine::GameObject* prototype = engine::Templates::Load(cargen::kTruckTemplate);
    EXPECT_NE(prototype, nullptr);
    if (prototype == nullptr) return;
    truck = game::Dravik::SpawnDravik(*prototype->GetComponent<Dravik_CarControllerV3>(), {0, 0.2f, -500},
                                      engine::Quat(1, 0, 0, 0), false, true, true);
    trailer = truck->GetComponentInChildren<Dravik_TruckTrailer>();
    Step(100);
  }
  void Step(int n) { runtime().RunFrames(n, kStep); }
  // Holds `kmh` forwards with the throttle, braking above it.
  void Cruise(float kmh) {
    truck->gasInput = std::clamp((kmh - truck->speed) * 0.2f, 0.f, 1.f);
    truck->brakeInput = truck->speed > kmh + 3 ? 0.3f : 0.f;
  }
  static float Yaw(const engine::Transform& t) { return std::atan2(t.Forward().x, t.Forward().z) * 57.2958f; }
  // The hitch seen from both bodies: the joint's anchor on the trailer and where it was on the truck.
  float HitchGap() const {
    const auto* joint = trailer->GetComponent<engine::ConfigurableJoint>();
    return engine::math::Distance(trailer->transform().TransformPoint(joint->anchor),
                                  truck->transform().TransformPoint(hitchOnTruck));
  }

  Dravik_CarControllerV3* truck = nullptr;
  Dravik_TruckTrailer* trailer = nullptr;
  Vec3 hitchOnTruck{0.f};
};

TEST_F(TruckTrailerTest, PullsItsTrailerRoundAJunctionAt30AndBacksUp) {
  ASSERT_NE(truck, nullptr);
  ASSERT_NE(trailer, nullptr);
  EXPECT_EQ(trailer->Pairs(), 2u);
  EXPECT_FLOAT_EQ(trailer->antiRoll, truck->antiRollFrontHorizontal);
  const auto* joint = trailer->GetComponent<engine::ConfigurableJoint>();
  ASSERT_NE(joint, nullptr);
  hitchOnTruck = truck->transform().InverseTransformPoint(trailer->transform().TransformPoint(joint->anchor));
  EXPECT_GT(trailer->transform().Up().y, 0.999f);

  for (int i = 0; i < 1500 && truck->speed < 30; ++i) {
    Cruise(32);
    Step(1);
  }
  ASSERT_GE(truck->speed, 29.f);
  const float startYaw = Yaw(truck->transform());
  float leastUp = 1, mostRollRate = 0, mostGap = 0, turned = 0;
  for (int i = 0; i < 1500 && turned < 90; ++i) {
    Cruise(30);
    truck->steerInput = 0.3f;  // a corner of about 20 m radius
    Step(1);
    turned = engine::math::DeltaAngle(startYaw, Yaw(truck->transform()));
    leastUp = std::min(leastUp, trailer->transform().Up().y);
    const Vec3 spin = trailer->transform().InverseTransformDirection(trailer->GetComponent<engine::Rigidbody>()->AngularVelocity());
    mostRollRate = std::max({mostRollRate, std::abs(spin.z), std::abs(spin.x)});
    mostGap = std::max(mostGap, HitchGap());
  }
  ASSERT_GE(turned, 90.f);
  truck->steerInput = 0;
  for (int i = 0; i < 500; ++i) {
    Cruise(30);
    Step(1);
    leastUp = std::min(leastUp, trailer->transform().Up().y);
  }
  const float trailing = engine::math::DeltaAngle(Yaw(trailer->transform()), Yaw(truck->transform()));
  EXPECT_GT(leastUp, std::cos(6.f / 57.2958f));  // never rolls past 6 degrees
  EXPECT_LT(mostRollRate, 0.5f);                  // rad/s: no shaking about its long or cross axis
  EXPECT_LT(mostGap, 0.1f);                       // m: the hitch holds
  EXPECT_LT(std::abs(trailing), 5.f);             // lined up behind the truck again
  std::cout << "round the corner at " << truck->speed << " km/h: trailer up " << leastUp << ", roll rate "
            << mostRollRate << " rad/s, hitch gap " << mostGap << " m\n";

  // Stopped, in reverse, with a little throttle (the brake pedal drives backwards).
  truck->gasInput = 0;
  truck->brakeInput = 1;
  for (int i = 0; i < 1000 && truck->speed > 0.5f; ++i) Step(1);
  truck->ChangeGear(-1);
  Step(50);
  ASSERT_EQ(truck->direction, -1);
  truck->brakeInput = 0.4f;
  const Vec3 from = truck->transform().Position();
  for (int i = 0; i < 1000 && engine::math::Distance(from, truck->transform().Position()) < 4; ++i) Step(1);
  const float backed = engine::math::Dot(truck->transform().Position() - from, truck->transform().Forward());
  EXPECT_LT(backed, -3.f);
  EXPECT_GT(trailer->transform().Up().y, 0.99f);
  EXPECT_LT(HitchGap(), 0.1f);
  std::cout << "backed " << -backed << " m\n";
}

}  // namespace
