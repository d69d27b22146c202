// The humanoid IK pass: goals set by IK handlers, the two-bone limb solver, look-at with
// its clamp and the body override.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "tests/anim/AnimRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace anim_test;

namespace {

using B = HumanBodyBones;

// Lets each test supply its goals as a lambda while recording which layers asked for the pass. It
// must sit on the object that holds the Animator, since the lookup result is dereferenced without
// a check.
class IKSetter final : public Component, public AnimatorIKHandler {
  ENGINE_COMPONENT(IKSetter)
 public:
  std::function<void(Animator&, int)> onIK;
  std::vector<int> layers;
  void OnAnimatorIK(int layer) override {
    layers.push_back(layer);
    if (onIK) onIK(*GetComponent<Animator>(), layer);
  }
};

// One humanoid holding a constant stand pose on two layers, with only the base layer asking for
// IK. Both keys of every track are equal, so the animated pose is the same at any time and
// positions from different frames can be compared.
class HumanoidIKTest : public EngineTest {
 protected:
  HumanoidIKTest() {
    runtime().GetSystem<AnimationSystem>();
    h_ = MakeHumanoid();
    auto bent = Clip("stand", 1);
    // A slightly bent knee and elbow, as animations have.
    AddRotationTrack(*bent, "Hips/LeftUpperLeg", {0, 1}, {-10, -10});
    // The thigh's -10 and the shin's +20 leave the shin at +10 overall, so the knee sits in front
    // of the hip-to-foot line. That existing bend tells the solver which way to fold.
    AddRotationTrack(*bent, "Hips/LeftUpperLeg/LeftLowerLeg", {0, 1}, {20, 20});
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer base;
    base.ikPass = true;
    base.stateMachine.states = {State("Stand", bent)};
    AnimatorLayer upper;
    upper.name = "Upper";
    upper.stateMachine.states = {State("Stand", bent)};
    c->layers = {base, upper};
    h_.animator->controller = c;
    setter_ = h_.root->AddComponent<IKSetter>();
  }
  // How far the knee sits in front of the hip-to-foot line (positive: forward).
  float KneeForward() const {
    const Vec3 hip = h_.Bone(B::LeftUpperLeg).Position(), knee = h_.Bone(B::LeftLowerLeg).Position(),
               foot = h_.Bone(B::LeftFoot).Position();
    const Vec3 line = math::Normalized(foot - hip);
    // Removing the part that runs along the line leaves only the sideways offset, so a straight
    // leg gives 0 wherever it points. The result is measured along world +z, which is the facing
    // only while the character is not turned.
    const Vec3 off = (knee - hip) - line * math::Dot(knee - hip, line);
    return math::Dot(off, Vec3(0, 0, 1));
  }

  Humanoid h_;
  IKSetter* setter_ = nullptr;
};

TEST_F(HumanoidIKTest, IKPassRunsForIKLayersWithTheAnimatedGoals) {
  Vec3 animatedFoot(0.f);
  float weightAtStart = -1;
  setter_->onIK = [&](Animator& a, int) {
    animatedFoot = a.GetIKPosition(AvatarIKGoal::LeftFoot);
    weightAtStart = a.GetIKPositionWeight(AvatarIKGoal::LeftFoot);
    // Set to 1 in every pass, so reading 0 at the start of the third pass shows that the weight
    // does not carry over.
    a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
  };
  runtime().RunFrames(3);
  EXPECT_EQ(setter_->layers, (std::vector<int>{0, 0, 0})) << "only the base layer asks for the IK pass";
  EXPECT_FLOAT_EQ(weightAtStart, 0.f) << "weights start at 0 each pass";
  EXPECT_NEAR(math::Distance(animatedFoot, h_.Bone(B::LeftFoot).Position()), 0.f, 1e-4f)
      << "the goal left at the animated pose keeps the foot where the animation put it";
}

TEST_F(HumanoidIKTest, TwoBoneReachesAReachableGoalAndStretchesWithoutFlipping) {
  Vec3 goal(-0.1f, 0.35f, 0.3f);
  float weight = 1;
  // The goal is captured by reference, so assigning it later moves the target without installing a
  // new handler.
  setter_->onIK = [&](Animator& a, int) {
    a.SetIKPosition(AvatarIKGoal::LeftFoot, goal);
    a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, weight);
    a.SetIKRotation(AvatarIKGoal::LeftFoot, math::Euler(30, 0, 0));
    a.SetIKRotationWeight(AvatarIKGoal::LeftFoot, 1);
  };
  runtime().RunFrames(1);
  EXPECT_LT(math::Distance(h_.Bone(B::LeftFoot).Position(), goal), 0.005f);
  EXPECT_GT(KneeForward(), 0.05f) << "the knee bends forward";
  EXPECT_LT(math::Angle(h_.Bone(B::LeftFoot).Rotation(), math::Euler(30, 0, 0)), 0.5f);
  EXPECT_NEAR(math::Distance(h_.Bone(B::LeftUpperLeg).Position(), h_.Bone(B::LeftLowerLeg).Position()), 0.45f, 1e-4f);

  // Out of reach, ahead and below: the leg points at it, nearly straight, knee not behind.
  const Vec3 hip = h_.Bone(B::LeftUpperLeg).Position();
  // Each target lies beyond the leg's 0.9 reach (two bones of 0.45), so the foot must stop on the
  // line towards it. The hip can be read once beforehand because nothing here moves the body.
  for (const Vec3 far : {Vec3(-0.1f, -1.f, 0.6f), Vec3(-0.1f, 0.f, 2.f), Vec3(-0.1f, -2.f, 0.f)}) {
    goal = far;
    runtime().RunFrames(1);
    const Vec3 foot = h_.Bone(B::LeftFoot).Position();
    EXPECT_NEAR(math::Distance(hip, foot), 0.9f, 0.01f);
    EXPECT_LT(math::Angle(foot - hip, far - hip), 1.f);
    // A nearly straight leg has an offset close to 0, so a tiny negative value is rounding and not
    // a flipped knee.
    EXPECT_GE(KneeForward(), -1e-3f);
  }
  // And back within reach: still bent the natural way.
  goal = Vec3(-0.1f, 0.4f, 0.2f);
  runtime().RunFrames(1);
  EXPECT_LT(math::Distance(h_.Bone(B::LeftFoot).Position(), goal), 0.005f);
  EXPECT_GT(KneeForward(), 0.05f);

  // Half weight goes half way from the animated pose.
  Vec3 asked(0.f);
  // Replacing the handler also drops the foot goal. The hand is asked to go 0.2 below its animated
  // height, so weight 0.5 lowers it by 0.1 and leaves it 0.1 above the goal.
  setter_->onIK = [&](Animator& a, int) {
    asked = a.GetIKPosition(AvatarIKGoal::LeftHand) + Vec3(0, -0.2f, 0);
    a.SetIKPosition(AvatarIKGoal::LeftHand, asked);
    a.SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.5f);
  };
  runtime().RunFrames(1);
  EXPECT_NEAR(h_.Bone(B::LeftHand).Position().y, asked.y + 0.1f, 0.01f);
}

TEST_F(HumanoidIKTest, LookAtTurnsTheHeadWithinItsClamp) {
  struct Case {
    Vec3 target;
    float clamp;
    float expectedAngle;  // between the head's facing and straight ahead
  };
  const Vec3 eye = h_.Bone(B::Head).Position();
  // The clamp allows 180 * (1 - clamp) degrees: 0.5 gives 90, 0.8 gives 36 and 0 gives the full
  // 180. A target inside that range is reached exactly, as with the 45 degree one.
  const std::vector<Case> cases = {
      {eye + Vec3(1, 0, 1), 0.5f, 45.f},   // within 90: reached
      {eye + Vec3(0, 0, -3), 0.5f, 90.f},  // behind: held at 90
      {eye + Vec3(3, 0, 0), 0.8f, 36.f},   // 0.8 allows 36
      {eye + Vec3(0, 0, -3), 0.f, 180.f},  // unclamped: all the way round
  };
  for (const Case& c : cases) {
    setter_->onIK = [&](Animator& a, int) {
      a.SetLookAtPosition(c.target);
      a.SetLookAtWeight(1, 0.5f, 1, 0, c.clamp);
    };
    // One frame per case on the same rig: each pass has to start from the animated pose, or the
    // turn of the previous case would add to this one.
    runtime().RunFrames(1);
    const Vec3 facing = h_.Bone(B::Head).Forward();
    EXPECT_NEAR(math::Angle(facing, Vec3(0, 0, 1)), c.expectedAngle, 1.5f) << "clamp " << c.clamp;
    EXPECT_LT(math::Angle(h_.Bone(B::Spine).Forward(), Vec3(0, 0, 1)), c.expectedAngle * 0.5f + 1.f)
        << "the body takes part of the turn, the head the rest";
  }
  // Weight 0 leaves the animated pose.
  setter_->onIK = [&](Animator& a, int) {
    a.SetLookAtPosition(eye + Vec3(3, 0, 0));
    a.SetLookAtWeight(0);
  };
  runtime().RunFrames(1);
  EXPECT_LT(math::Angle(h_.Bone(B::Head).Forward(), Vec3(0, 0, 1)), 0.1f);
}

TEST_F(HumanoidIKTest, BodyOverrideMovesTheHipsBeforeTheFeetSolve) {
  Vec3 footGoal(0.f);
  setter_->onIK = [&](Animator& a, int) {
    // Read before the body is lowered, so this is where the foot stands with the hips at their
    // animated height. Solving the leg before moving the hips would drag the foot 0.2 below it.
    footGoal = a.GetIKPosition(AvatarIKGoal::LeftFoot);
    a.SetBodyPosition(a.BodyPosition() + Vec3(0, -0.2f, 0));
    a.SetIKPosition(AvatarIKGoal::LeftFoot, footGoal);
    a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
  };
  runtime().RunFrames(1);
  EXPECT_NEAR(h_.Bone(B::Hips).Position().y, 0.8f, 1e-3f);
  EXPECT_LT(math::Distance(h_.Bone(B::LeftFoot).Position(), footGoal), 0.005f) << "the foot stays planted";
  // Read after the frame, the body position reports the override and not the animated height.
  EXPECT_NEAR(h_.animator->BodyPosition().y, 0.8f, 1e-3f);
}

}  // namespace
