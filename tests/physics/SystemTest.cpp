#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace physics_test;

using PhysicsSystemTest = EngineTest;

namespace {
// Spawns a body from inside a system phase, as a UI click handler would.
class Spawner : public System {
 public:
  void Events() override {
    ++calls;
    if (calls == 1) DynamicBox("Spawned", {0, 5, 0});
  }
  int calls = 0;
};

class Later : public System {
 public:
  int Order() const override { return 10; }
  void Events() override { ++calls; }
  int calls = 0;
};
}  // namespace

TEST_F(PhysicsSystemTest, FirstBodyMadeDuringASystemPhaseStartsThePhysics) {
  Spawner& spawner = runtime().GetSystem<Spawner>();
  Later& later = runtime().GetSystem<Later>();
  ASSERT_EQ(runtime().FindSystem<PhysicsWorld>(), nullptr);
  runtime().RunFrames(30);
  ASSERT_NE(runtime().FindSystem<PhysicsWorld>(), nullptr);
  // Once a frame each, also in the frame the physics joined.
  EXPECT_EQ(spawner.calls, 30);
  EXPECT_EQ(later.calls, 30);
  EXPECT_LT(GameObject::Find("Spawned")->transform().Position().y, 4.5f);  // falling
}

TEST_F(PhysicsSystemTest, FixedStepFollowsTheRuntimeSetting) {
  Rigidbody* body = DynamicBox("Box", {0, 100, 0});
  Time::SetFixedDeltaTime(0.01f);
  runtime().RunSeconds(1.f);
  // Free fall for 1 s at 100 steps/s: v = g·t.
  EXPECT_NEAR(body->Velocity().y, -9.81f, 0.2f);
}
