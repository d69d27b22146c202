// Driving the player car into what a first drive meets (a wall behind it, a wall it spins
// off at speed, a kerb it reverses up) never loses the car: in the chase, orbit and top
// views the camera stays outside every collider, the car's own included, and the way from
// the camera to the car's centre meets nothing but the car.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/drive/DriveTest.h"

namespace {

using engine::Vec3;
using game::Dravik_Camera;
using game::Dravik_CarControllerV3;
using Mode = Dravik_Camera::CameraMode;
namespace math = engine::math;

class ChaseViewClearanceTest : public DriveTest {
 protected:
  ChaseViewClearanceTest() {
    settings().controllerType = game::Dravik_Settings::ControllerType::Custom;
    FlatMap(400);
  }

  // The player car at the origin facing +z, followed by the rig in `mode`.
  void Follow(Mode mode = Mode::TPS, bool orbit = false) {
    rig = Rig();
    rig->useTopCameraMode = true;
    rig->useOrbitInTPSCameraMode = orbit;
    car = game::Dravik::SpawnDravik(*CarTemplate(), {0, 0.45f, 0}, {1, 0, 0, 0}, true, true, true);
    car->StartEngine(true);
    Seconds(1.5f);
    rig->ChangeCamera(mode);
    Frames(2);
  }

  static engine::GameObject* Block(const std::string& name, const Vec3& at, const Vec3& size, float yaw = 0) {
    auto* block = engine::GameObject::Create(name);
    block->transform().SetPosition(at);
    block->transform().SetRotation(math::Euler(0, yaw, 0));
    block->AddComponent<engine::BoxCollider>()->size = size;
    return block;
  }

  Vec3 CarCentre() const {
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto* c : car->GetComponentsInChildren<engine::Collider>()) {
      if (c->isTrigger) continue;
      lo = glm::min(lo, c->BoundsMin());
      hi = glm::max(hi, c->BoundsMax());
    }
    return (lo + hi) * 0.5f;
  }

  // Runs `seconds` of play, calling `drive` before each frame, and checks the view after each.
  void Drive(float seconds, const std::function<void()>& drive) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      drive();
      Frames(1);
      ExpectCarInView(frame);
      if (HasFailure()) return;
    }
  }

  void ExpectCarInView(int frame) {
    const engine::Camera& cam = *rig->thisCam();
    const Vec3 eye = cam.transform().Position();
    const Vec3 centre = CarCentre();
    for (const auto* c : engine::Physics::OverlapSphere(eye, cam.nearClipPlane, ~0u, engine::Physics::Triggers::Ignore))
      ADD_FAILURE() << "frame " << frame << ": the camera is inside " << c->gameObject().Name();
    const Vec3 toCar = centre - eye;
    for (const auto& hit : engine::Physics::RaycastAll(eye, math::Normalized(toCar), math::Magnitude(toCar))) {
      if (hit.collider->isTrigger || hit.collider->transform().IsChildOf(car->transform())) continue;
      ADD_FAILURE() << "frame " << frame << ": " << hit.collider->gameObject().Name()
                    << " stands between the camera and the car";
    }
    const Vec3 seen = cam.WorldToViewportPoint(centre);
    EXPECT_GT(seen.z, 0.f) << "frame " << frame << ": the car is behind the camera";
    EXPECT_TRUE(seen.x > 0.f && seen.x < 1.f && seen.y > 0.f && seen.y < 1.f)
        << "frame " << frame << ": the car's centre is off screen at " << seen.x << ", " << seen.y;
  }

  // Full reverse: the brake held from a standstill engages reverse and drives backwards.
  void Reverse() {
    car->gasInput = 0;
    car->brakeInput = 1;
  }

  Dravik_Camera* rig = nullptr;
  Dravik_CarControllerV3* car = nullptr;
};

TEST_F(ChaseViewClearanceTest, ReversingIntoAWallKeepsTheCarInViewInEveryView) {
  struct Case {
    const char* name;
    Mode mode;
    bool orbit;
  };
  for (const Case& c : {Case{"chase", Mode::TPS, false}, {"orbit", Mode::TPS, true}, {"top", Mode::TOP, false}}) {
    SCOPED_TRACE(c.name);
    Follow(c.mode, c.orbit);
    // A tall wall 3 m behind the rear bumper, across the way back.
    Block("Wall", car->transform().Position() + Vec3(0, 3, -5.5f), {30, 6, 0.5f});
    if (c.orbit) {
      // The view swung round low to the car's side.
      engine::PointerEventData drag;
      drag.delta = {300, 120};
      rig->OnDrag(drag);
    }
    const float startZ = car->transform().Position().z;
    Drive(6, [this] { Reverse(); });
    EXPECT_LT(car->transform().Position().z, startZ - 2.f) << "the car reversed up to the wall";
    engine::Destroy(&car->gameObject());
    engine::Destroy(&rig->gameObject());
    engine::Destroy(engine::GameObject::Find("Wall"));
    Frames(1);
  }
}

TEST_F(ChaseViewClearanceTest, SpinningOffAWallAt60KeepsTheCameraOutOfTheCar) {
  Follow();
  // A wall along the road just right of the car.
  Block("Wall", {2.6f, 2, 150}, {0.6f, 4, 300});
  Drive(5, [this] { car->gasInput = car->speed < 60 ? 1.f : 0.f; });
  EXPECT_GT(car->speed, 55.f);
  // At 60 km/h the tail steps out: the car slides sideways into the wall, spinning nose-left,
  // while the view lagging behind it swings round towards the wall.
  // Stability assists off, so the spin runs its course.
  car->steeringHelper = car->ESP = car->applyCounterSteering = false;
  auto* body = car->GetComponent<engine::Rigidbody>();
  body->SetVelocity(body->Velocity() + Vec3(4, 0, 0));
  body->SetAngularVelocity({0, -6, 0});
  Drive(5, [this] { car->gasInput = 0; });
  EXPECT_GT(std::fabs(math::DeltaAngle(0.f, car->transform().EulerAngles().y)), 30.f) << "the car spun";
}

TEST_F(ChaseViewClearanceTest, ReversingUpAKerbKeepsTheCameraAbovePavement) {
  Follow();
  // A pavement 0.18 m high from 2.5 m behind the car, and a wall at its back.
  Block("Pavement", car->transform().Position() + Vec3(0, -0.45f + 0.09f, -8.f), {30, 0.18f, 7});
  Block("Wall", car->transform().Position() + Vec3(0, 2.5f, -12.f), {30, 5, 0.4f});
  Drive(8, [this] { Reverse(); });
  EXPECT_GT(car->transform().Position().y, 0.45f + 0.1f) << "the car is up on the pavement";
}

}  // namespace
