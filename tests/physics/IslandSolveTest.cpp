#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Pose {
  Vec3 position;
  Quat rotation;
};

// A slope of triangles beside the ground.
void Slope() {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column)
      vertices.push_back({static_cast<float>(column) * 4.f, static_cast<float>(row) * 0.8f, -10.f - static_cast<float>(row) * 2.f});
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      const int a = row * 5 + column;
      triangles.insert(triangles.end(), {a, a + 5, a + 1, a + 1, a + 5, a + 6});
    }
  GameObject::Create("Slope")->AddComponent<MeshCollider>()->SetMesh(vertices, triangles);
}

// A body of two balls on a bar: a compound of two children.
Rigidbody* Dumbbell(const Vec3& position) {
  GameObject* object = GameObject::Create("Dumbbell");
  object->transform().SetPosition(position);
  for (float side : {-0.4f, 0.4f}) {
    GameObject* end = GameObject::Create("End");
    end->transform().SetParent(&object->transform(), false);
    end->transform().SetLocalPosition({side, 0, 0});
    end->AddComponent<SphereCollider>()->radius = 0.25f;
  }
  auto* body = object->AddComponent<Rigidbody>();
  body->mass = 3;
  return body;
}

// Thirty limp chains of four boxes thrown onto the ground, three crates riding a kinematic
// platform that slides under them, loose balls, capsules and two-ball bodies rolling down a
// slope of triangles: islands and pairs of every kind, enough of them to be shared out
// between threads. Returns every body's pose after two seconds.
std::vector<Pose> Simulate(int solverThreads) {
  RuntimeOptions options;
  options.headless = true;
  Runtime runtime(options);
  PhysicsWorld::Current().SetStepThreadCount(solverThreads);
  Ground();
  std::vector<Rigidbody*> bodies;
  for (int chain = 0; chain < 30; ++chain) {
    Rigidbody* previous = nullptr;
    for (int link = 0; link < 4; ++link) {
      Rigidbody* box = DynamicBox("Link", {static_cast<float>(chain) * 3.f, 1.f + static_cast<float>(link) * 0.6f, 0},
                                  {0.3f, 0.5f, 0.3f}, 5);
      if (previous != nullptr) {
        auto* joint = box->gameObject().AddComponent<CharacterJoint>();
        joint->connectedBody = previous;
        joint->anchor = {0, -0.3f, 0};
      }
      box->SetVelocity({0.5f * static_cast<float>(chain % 3), 2.f, 0});
      box->SetAngularVelocity({0, 0, 0.3f * static_cast<float>(chain)});
      bodies.push_back(box);
      previous = box;
    }
  }
  Rigidbody* platform = DynamicBox("Platform", {0, 0.25f, 8}, {12, 0.5f, 2});
  platform->isKinematic = true;
  for (int crate = 0; crate < 3; ++crate)
    bodies.push_back(DynamicBox("Crate", {static_cast<float>(crate) * 4.f - 4.f, 1.f, 8}, {1, 1, 1}, 2));
  for (int ball = 0; ball < 4; ++ball)
    bodies.push_back(DynamicSphere("Ball", {static_cast<float>(ball) * 2.f, 3.f, -6}));
  Slope();
  for (int i = 0; i < 6; ++i) {
    bodies.push_back(Dumbbell({1.f + static_cast<float>(i) * 2.5f, 3.5f, -15.f}));
    GameObject* capsule = GameObject::Create("Capsule");
    capsule->transform().SetPosition({1.f + static_cast<float>(i) * 2.5f, 3.5f + static_cast<float>(i % 2), -12.5f});
    capsule->AddComponent<CapsuleCollider>()->direction = i % 3;
    auto* body = capsule->AddComponent<Rigidbody>();
    body->mass = 2;
    bodies.push_back(body);
  }
  for (int step = 0; step < 100; ++step) {
    platform->transform().SetPosition({static_cast<float>(step) * 0.02f, 0.25f, 8});
    runtime.RunFrames(1, 0.02f);
  }
  std::vector<Pose> poses;
  for (Rigidbody* b : bodies) poses.push_back({b->transform().Position(), b->transform().Rotation()});
  return poses;
}

}  // namespace

using IslandSolveTest = EngineTest;

TEST_F(IslandSolveTest, TheStepIsTheSameOnAnyNumberOfThreads) {
  const std::vector<Pose> alone = Simulate(0);
  // The crates stand on the platform (a kinematic body touching three islands), the
  // chains lie on the ground.
  EXPECT_NEAR(alone[120].position.y, 1.f, 0.05f);
  EXPECT_LT(alone[3].position.y, 1.f);
  for (int threads : {1, 3, 6}) {
    const std::vector<Pose> shared = Simulate(threads);
    ASSERT_EQ(shared.size(), alone.size());
    for (size_t i = 0; i < alone.size(); ++i) {
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(shared[i].position[axis], alone[i].position[axis]) << threads << " threads, body " << i;
      EXPECT_EQ(shared[i].rotation.w, alone[i].rotation.w) << threads << " threads, body " << i;
      EXPECT_EQ(shared[i].rotation.x, alone[i].rotation.x) << threads << " threads, body " << i;
    }
  }
}
