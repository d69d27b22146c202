#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace physics_test;

using JointTest = EngineTest;

TEST_F(JointTest, FixedJointHoldsToTheWorldAndToAnotherBody) {
  Rigidbody* held = DynamicBox("Held", {0, 10, 0});
  held->gameObject().AddComponent<FixedJoint>();
  Rigidbody* carrier = DynamicBox("Carrier", {5, 10, 0});
  carrier->useGravity = false;
  Rigidbody* load = DynamicBox("Load", {5, 8, 0});
  load->gameObject().AddComponent<FixedJoint>()->connectedBody = carrier;
  runtime().RunFrames(1, 0.02f);
  carrier->SetVelocity({0, 0, 2});
  runtime().RunSeconds(1.f, 0.02f);
  EXPECT_NEAR(held->transform().Position().y, 10.f, 0.02f);
  // The pair moves as one body (and turns, being pushed off its centre of mass).
  const Vec3 offset = carrier->transform().InverseTransformPoint(load->transform().Position());
  EXPECT_NEAR(offset.y, -2.f, 0.02f);
  EXPECT_NEAR(offset.z, 0.f, 0.02f);
  EXPECT_LT(math::Angle(carrier->transform().Rotation(), load->transform().Rotation()), 0.5f);
  EXPECT_GT(load->transform().Position().z, 0.3f);
}

TEST_F(JointTest, HingeTurnsAboutItsAxisWithinLimitsAndByItsMotor) {
  // Doors hinged to the world at their left edge about y, kicked shut (negative about y).
  auto door = [](const std::string& name, float z, bool limited) {
    Rigidbody* body = DynamicBox(name, {0.5f, 10, z}, {1, 2, 0.1f}, 20);
    auto* hinge = body->gameObject().AddComponent<HingeJoint>();
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    hinge->useLimits = limited;
    hinge->limits.min = -10;
    hinge->limits.max = 30;
    return std::pair{body, hinge};
  };
  auto [free, freeHinge] = door("Free", 0, false);
  auto [stopped, stoppedHinge] = door("Stopped", 5, true);
  runtime().RunFrames(1, 0.02f);
  for (Rigidbody* d : {free, stopped}) {
    d->AddForceAtPosition({0, 0, 40}, d->transform().TransformPoint({0.5f, 0, 0}), ForceMode::Impulse);
  }
  float widest = 0, limitedWidest = 0;
  for (int i = 0; i < 100; ++i) {
    runtime().RunFrames(1, 0.02f);
    EXPECT_NEAR(math::Distance(free->transform().TransformPoint({-0.5f, 0, 0}), {0, 10, 0}), 0.f, 0.03f);
    widest = std::max(widest, -freeHinge->Angle());
    limitedWidest = std::max(limitedWidest, -stoppedHinge->Angle());
  }
  EXPECT_GT(widest, 60.f);
  EXPECT_NEAR(limitedWidest, 10.f, 0.5f);
  // The angle is the door's turn about the axis.
  EXPECT_NEAR(stoppedHinge->Angle(), math::DeltaAngle(0, math::ToEuler(stopped->transform().Rotation()).y), 0.2f);
  // The motor turns it the other way at its target speed, limits off.
  stoppedHinge->useLimits = false;
  stoppedHinge->useMotor = true;
  stoppedHinge->motor = {90, 500, false};
  runtime().RunSeconds(0.5f, 0.02f);
  EXPECT_NEAR(stoppedHinge->Velocity(), 90.f, 1.f);
  EXPECT_GT(stoppedHinge->Angle(), 20.f);
}

TEST_F(JointTest, ConfigurableJointLocksLimitsAndDrives) {
  // A slider: free along the joint's x axis (world x), locked elsewhere, pulled by a drive
  // towards 3 m.
  Rigidbody* slider = DynamicBox("Slider", {0, 10, 0});
  auto* joint = slider->gameObject().AddComponent<ConfigurableJoint>();
  joint->xMotion = ConfigurableJointMotion::Free;
  joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  joint->angularXMotion = joint->angularYMotion = joint->angularZMotion = ConfigurableJointMotion::Locked;
  joint->xDrive.positionSpring = 200;
  joint->xDrive.positionDamper = 40;
  joint->targetPosition = {3, 0, 0};
  // A box limited to 0.5 m from its anchor along y and z, free to fall that far.
  Rigidbody* hanging = DynamicBox("Hanging", {10, 10, 0});
  auto* limit = hanging->gameObject().AddComponent<ConfigurableJoint>();
  limit->xMotion = limit->zMotion = ConfigurableJointMotion::Locked;
  limit->yMotion = ConfigurableJointMotion::Limited;
  limit->linearLimit.limit = 0.5f;
  runtime().RunSeconds(5.f, 0.02f);
  EXPECT_NEAR(slider->transform().Position().x, 3.f, 0.05f);
  EXPECT_NEAR(slider->transform().Position().y, 10.f, 0.02f);
  EXPECT_NEAR(hanging->transform().Position().y, 9.5f, 0.03f);
  EXPECT_NEAR(hanging->transform().Position().x, 10.f, 0.02f);
}

TEST_F(JointTest, CharacterJointKeepsTheLimbInsideItsCone) {
  // A limb hanging from the world by a ball joint whose axis points down the limb.
  Rigidbody* limb = DynamicBox("Limb", {0, 9, 0}, {0.2f, 2, 0.2f});
  auto* joint = limb->gameObject().AddComponent<CharacterJoint>();
  joint->anchor = {0, 1, 0};
  joint->axis = {0, -1, 0};
  joint->swingAxis = {1, 0, 0};
  joint->swing1Limit.limit = joint->swing2Limit.limit = 20;
  runtime().RunFrames(1, 0.02f);
  float widest = 0;
  for (int i = 0; i < 100; ++i) {
    limb->AddForceAtPosition({40, 0, 0}, limb->transform().TransformPoint({0, -1, 0}));
    runtime().RunFrames(1, 0.02f);
    widest = std::max(widest, math::Angle(limb->transform().Up(), Vec3(0, 1, 0)));
    EXPECT_NEAR(math::Distance(limb->transform().TransformPoint({0, 1, 0}), {0, 10, 0}), 0.f, 0.03f);
  }
  EXPECT_GT(widest, 15.f);
  EXPECT_LT(widest, 24.f);
}

TEST_F(JointTest, CharacterJointTwistsToEachOfItsTwoLimitsAndNoFurther) {
  // An elbow-like joint: twisting one way stops near the high limit, the other near the low
  // one, not at the mirror of the wider.
  struct Case {
    float low, high;
  };
  for (const Case& c : {Case{-10.f, 60.f}, Case{-60.f, 10.f}, Case{-40.f, 40.f}}) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
    Rigidbody* limb = DynamicBox("Limb", {0, 9, 0}, {0.2f, 2, 0.2f});
    limb->useGravity = false;
    auto* joint = limb->gameObject().AddComponent<CharacterJoint>();
    joint->anchor = {0, 1, 0};
    joint->axis = {0, -1, 0};
    joint->swingAxis = {1, 0, 0};
    joint->swing1Limit.limit = joint->swing2Limit.limit = 5;
    joint->lowTwistLimit.limit = c.low;
    joint->highTwistLimit.limit = c.high;
    runtime().RunFrames(1, 0.02f);
    // The limb's turn about the joint's axis, in degrees.
    const auto twist = [&] {
      const Quat q = limb->transform().Rotation();
      return 2 * std::atan2(glm::dot(Vec3(q.x, q.y, q.z), Vec3(0, -1, 0)), q.w) * math::kRad2Deg;
    };
    for (const float way : {1.f, -1.f}) {
      for (int i = 0; i < 100; ++i) {
        limb->AddTorque(Vec3(0, -1, 0) * (way * 2.f));
        runtime().RunFrames(1, 0.02f);
      }
      EXPECT_NEAR(twist(), way > 0 ? c.high : c.low, 6.f) << (way > 0 ? "twisted forward" : "twisted back");
    }
    runtime().Destroy(&limb->gameObject());
    runtime().RunFrames(1);
  }
}

TEST_F(JointTest, JointBreaksWhenItsForcePassesBreakForce) {
  struct Case {
    float breakForce;
    bool breaks;
  };
  for (const Case& c : {Case{50.f, true}, Case{200.f, false}}) {
    SCOPED_TRACE(c.breakForce);
    Rigidbody* weight = DynamicBox("Weight", {0, 10, 0}, Vec3(1.f), 10.f);  // 98 N of weight
    auto* joint = weight->gameObject().AddComponent<FixedJoint>();
    joint->breakForce = c.breakForce;
    float reported = 0;
    weight->OnMessageOf<float>("OnJointBreak", [&reported](float force) { reported = force; });
    runtime().RunSeconds(1.f, 0.02f);
    EXPECT_EQ(weight->GetComponent<FixedJoint>() == nullptr, c.breaks);
    EXPECT_EQ(reported > c.breakForce, c.breaks);
    if (c.breaks) {
      EXPECT_LT(weight->transform().Position().y, 7.f);
    } else {
      EXPECT_NEAR(weight->transform().Position().y, 10.f, 0.02f);
    }
    runtime().Destroy(&weight->gameObject());
    runtime().RunFrames(1);
  }
}

TEST_F(JointTest, JointTakesWhatChangesWhileItHolds) {
  Rigidbody* weight = DynamicBox("Weight", {0, 10, 0}, Vec3(1.f), 10.f);  // 98 N of weight
  auto* joint = weight->gameObject().AddComponent<FixedJoint>();
  joint->autoConfigureConnectedAnchor = false;
  joint->connectedAnchor = {0, 10, 0};
  runtime().RunSeconds(0.5f, 0.02f);
  EXPECT_NEAR(weight->transform().Position().y, 10.f, 0.02f);

  // A new anchor in the world moves the weight there.
  joint->connectedAnchor = {2, 10, 0};
  runtime().RunSeconds(1.f, 0.02f);
  EXPECT_NEAR(weight->transform().Position().x, 2.f, 0.05f);
  EXPECT_NEAR(weight->transform().Position().y, 10.f, 0.05f);

  // A body put in place of the first one is held in turn.
  GameObject& object = weight->gameObject();
  runtime().Destroy(weight);
  runtime().RunFrames(1, 0.02f);
  weight = object.AddComponent<Rigidbody>();
  weight->mass = 10;
  runtime().RunSeconds(0.5f, 0.02f);
  EXPECT_NEAR(weight->transform().Position().y, 10.f, 0.05f);

  // A break limit given now breaks it.
  float reported = 0;
  weight->OnMessageOf<float>("OnJointBreak", [&reported](float force) { reported = force; });
  joint->breakForce = 50;
  runtime().RunSeconds(1.f, 0.02f);
  EXPECT_GT(reported, 50.f);
  EXPECT_EQ(weight->GetComponent<FixedJoint>(), nullptr);
  EXPECT_LT(weight->transform().Position().y, 7.f);

  // The force of a joint that cannot break is measured once asked for.
  Rigidbody* lamp = DynamicBox("Lamp", {5, 10, 0}, Vec3(1.f), 10.f);
  auto* hook = lamp->gameObject().AddComponent<FixedJoint>();
  runtime().RunSeconds(0.2f, 0.02f);
  hook->CurrentForce();
  runtime().RunFrames(2, 0.02f);
  EXPECT_NEAR(math::Magnitude(hook->CurrentForce()), 98.f, 10.f);
}

TEST_F(JointTest, JointWithoutBodySaysSoOnceAndBuildsWhenOneArrives) {
  GameObject* object = GameObject::Create("Loose");
  object->transform().SetPosition({0, 10, 0});
  object->AddComponent<BoxCollider>();
  object->AddComponent<FixedJoint>();
  runtime().RunSeconds(0.5f, 0.02f);
  int warnings = 0;
  for (const std::string& line : logLines()) warnings += line.find("needs an enabled Rigidbody") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  object->AddComponent<Rigidbody>();
  runtime().RunSeconds(0.5f, 0.02f);
  EXPECT_NEAR(object->transform().Position().y, 10.f, 0.02f);  // held by the joint
}
