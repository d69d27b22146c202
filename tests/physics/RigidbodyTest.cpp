#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/support/EngineTest.h"
#include "tests/physics/PhysicsScene.h"

using namespace engine;
using namespace physics_test;

using RigidbodyTest = EngineTest;

TEST_F(RigidbodyTest, BoxFallsAndRestsOnGround) {
  Ground();
  Rigidbody* box = DynamicBox("Box", {0, 3, 0});
  runtime().RunSeconds(3.f);
  EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.03f);
  EXPECT_LT(math::Magnitude(box->Velocity()), 0.05f);
}
