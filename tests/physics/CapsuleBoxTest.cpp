// Capsules against boxes: where they come to rest, from the first contact on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/physics/ContactLog.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace physics_test;

using CapsuleBoxTest = EngineTest;

namespace {

constexpr float kRadius = 0.25f;
constexpr float kHeight = 1.5f;
constexpr float kTop = 1.f;  // the pedestal's top face
constexpr float kPedestalHalf = 1.5f;

// The lowest point of a capsule collider, from its object's pose.
float LowestPoint(const CapsuleCollider& capsule) {
  const Transform& t = capsule.transform();
  Vec3 axis(0.f);
  axis[capsule.direction] = 1;
  const Vec3 centre = t.Position() + t.Rotation() * capsule.center;
  const float core = kHeight / 2 - kRadius;
  return centre.y - std::fabs((t.Rotation() * axis).y) * core - kRadius;
}

}  // namespace

TEST_F(CapsuleBoxTest, DroppedCapsulesRestOnTheBoxSurface) {
  struct Case {
    const char* name;
    float pedestalYaw;  // degrees about y
    int direction;
    Vec3 tilt;          // the capsule's rotation on the pedestal (Euler degrees)
    Vec3 drop;          // in the pedestal's frame, above its top face's centre
    bool childCollider;
    bool twoPointsAtOnce;  // lands flat: both ends touch at the first contact
  };
  const float edge = kPedestalHalf - 0.1f;  // the middle just inside the edge
  const Case cases[] = {
      {"lying along x", 0, CapsuleCollider::X, {0, 0, 0}, {0, 0.3f, 0}, false, true},
      {"lying along z, child collider", 30, CapsuleCollider::Z, {0, 0, 0}, {0.2f, 0.3f, -0.4f}, true, true},
      {"upright", 30, CapsuleCollider::Y, {0, 0, 0}, {0.3f, 0.2f, 0.2f}, false, false},
      {"tilted 30 degrees", 0, CapsuleCollider::Z, {30, 0, 0}, {0, 0.8f, 0}, true, false},
      {"across an edge", 30, CapsuleCollider::X, {0, 0, 0}, {edge, 0.3f, 0}, false, true},
      {"over a corner", 0, CapsuleCollider::X, {0, -45, 0}, {edge - 0.1f, 0.3f, edge - 0.1f}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quat yaw = math::Euler(0, c.pedestalYaw, 0);
    GameObject* pedestal = StaticBox("Pedestal", {0, kTop - 0.5f, 0}, {2 * kPedestalHalf, 1, 2 * kPedestalHalf});
    pedestal->transform().SetRotation(yaw);

    const Vec3 place = yaw * (c.drop + Vec3(0, kTop + kHeight / 2, 0));
    const Quat turn = yaw * math::Euler(c.tilt);
    GameObject* root = GameObject::Create("Capsule");
    GameObject* holder = root;
    if (c.childCollider) {
      // Off the body's origin, so the compound's child pose matters.
      const Vec3 offset(0, -0.4f, 0.1f);
      root->transform().SetPositionAndRotation(place - turn * offset, turn);
      holder = GameObject::Create("Bone");
      holder->transform().SetParent(&root->transform(), false);
      holder->transform().SetLocalPosition(offset);
    } else {
      root->transform().SetPositionAndRotation(place, turn);
    }
    auto* capsule = holder->AddComponent<CapsuleCollider>();
    capsule->radius = kRadius;
    capsule->height = kHeight;
    capsule->direction = c.direction;
    auto* log = holder->AddComponent<ContactLog>();
    auto* body = root->AddComponent<Rigidbody>();
    body->mass = 5;

    runtime().RunSeconds(3.f);
    EXPECT_NEAR(LowestPoint(*capsule), kTop, 0.01f);
    EXPECT_LT(math::Magnitude(body->Velocity()), 0.05f);
    EXPECT_LT(math::Magnitude(body->AngularVelocity()), 0.1f);
    EXPECT_TRUE(body->IsSleeping());
    ASSERT_TRUE(log->entered);
    if (c.twoPointsAtOnce) {
      EXPECT_GE(log->firstEnter.contacts.size(), 2u);
    }

    runtime().Destroy(root);
    runtime().Destroy(pedestal);
    runtime().RunFrames(1);
  }
}

TEST_F(CapsuleBoxTest, ABoxRestsOnCapsulesBeneathIt) {
  // The box's body meets static capsules: the pair comes box first.
  for (float x : {-0.4f, 0.4f}) {
    GameObject* bar = GameObject::Create("Bar");
    bar->transform().SetPosition({x, 0, 0});
    auto* capsule = bar->AddComponent<CapsuleCollider>();
    capsule->radius = 0.1f;
    capsule->height = 2;
    capsule->direction = CapsuleCollider::Z;
  }
  Rigidbody* plate = DynamicBox("Plate", {0.05f, 0.5f, 0}, {1.2f, 0.1f, 1.2f}, 3.f);
  runtime().RunSeconds(3.f);
  EXPECT_NEAR(plate->transform().Position().y, 0.1f + 0.05f, 0.01f);
  EXPECT_NEAR(plate->transform().Position().x, 0.05f, 0.01f);
  EXPECT_LT(math::Magnitude(plate->Velocity()), 0.05f);
  EXPECT_TRUE(plate->IsSleeping());
}

TEST_F(CapsuleBoxTest, ACapsuleStartedDeepInsideABoxIsPushedOut) {
  Ground();
  // The capsule's core lies inside the box's core.
  GameObject* object = GameObject::Create("Sunk");
  object->transform().SetPosition({0, -0.2f, 0});
  auto* capsule = object->AddComponent<CapsuleCollider>();
  capsule->radius = kRadius;
  capsule->height = kHeight;
  capsule->direction = CapsuleCollider::X;
  auto* body = object->AddComponent<Rigidbody>();
  body->mass = 5;
  runtime().RunSeconds(3.f);
  EXPECT_NEAR(LowestPoint(*capsule), 0.f, 0.01f);
  EXPECT_LT(math::Magnitude(body->Velocity()), 0.05f);
}
