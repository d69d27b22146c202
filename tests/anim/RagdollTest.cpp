// Ragdoll bodies on a humanoid: built from a profile, kinematic while animated, falling
// when simulated, held together by their joints, and their pose read back and blended.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/anim/AnimRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace anim_test;

namespace {

using B = HumanBodyBones;

// Seven bodies: hips, two thighs, two shins, chest and head. Parents are named and listed before
// their children, and bones between two bodies, such as the spine, are skipped.
std::shared_ptr<RagdollProfile> Profile() {
  auto p = std::make_shared<RagdollProfile>();
  // No parent is named, so this becomes the root body, which gets no joint.
  RagdollBone hips;
  hips.bone = "Hips";
  hips.shape = RagdollShape::Box;
  hips.size = {0.3f, 0.2f, 0.2f};
  hips.mass = 10;
  p->bones.push_back(hips);
  for (const char* side : {"Left", "Right"}) {
    RagdollBone thigh;
    thigh.bone = std::string(side) + "UpperLeg";
    thigh.parent = "Hips";
    // Half the 0.45 height below the bone's origin, so the shape runs from the hip down to the
    // knee.
    thigh.center = {0, -0.225f, 0};
    thigh.height = 0.45f;
    thigh.radius = 0.07f;
    thigh.mass = 5;
    // The shin starts as a copy of the thigh and keeps its size and centre, which fit because both
    // bones are 0.45 long. Only the name, parent and mass differ.
    RagdollBone shin = thigh;
    shin.bone = std::string(side) + "LowerLeg";
    shin.parent = thigh.bone;
    shin.mass = 3;
    p->bones.push_back(thigh);
    p->bones.push_back(shin);
  }
  RagdollBone chest;
  chest.bone = "Chest";
  chest.parent = "Hips";
  chest.shape = RagdollShape::Box;
  // Half the box's height, so its bottom face lies at the bone's origin. The head's sphere is
  // raised by its radius in the same way.
  chest.center = {0, 0.15f, 0};
  chest.size = {0.3f, 0.3f, 0.2f};
  chest.mass = 12;
  p->bones.push_back(chest);
  RagdollBone head;
  head.bone = "Head";
  head.parent = "Chest";
  head.shape = RagdollShape::Sphere;
  head.center = {0, 0.1f, 0};
  head.radius = 0.1f;
  head.mass = 4;
  p->bones.push_back(head);
  return p;
}

class RagdollTest : public EngineTest {
 protected:
  RagdollTest() {
    runtime().GetSystem<AnimationSystem>();
    runtime().GetSystem<PhysicsWorld>();
    auto* ground = GameObject::Create("Ground");
    // The box is 1 thick and centred at -0.5, which puts the ground's surface at y = 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
    h_ = MakeHumanoid();
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    auto clip = Clip("sway", 1);
    // Only the chest moves, peaking at 20 degrees after 0.5 s. The legs stay at rest, so their
    // animated rotation can be compared between frames.
    AddRotationTrack(*clip, "Hips/Spine/Chest", {0, 0.5f, 1}, {0, 20, 0});
    layer.stateMachine.states = {State("Idle", clip)};
    c->layers = {layer};
    h_.animator->controller = c;
    ragdoll_ = h_.root->AddComponent<Ragdoll>();
    // Assigned after the component is added but before the first frame, so the bodies can only be
    // built from it once the tests start running frames.
    ragdoll_->profile = Profile();
  }
  Humanoid h_;
  Ragdoll* ragdoll_ = nullptr;
};

TEST_F(RagdollTest, BuildsKinematicBodiesJoinedToTheirParents) {
  runtime().RunFrames(1);
  ASSERT_TRUE(ragdoll_->Built());
  EXPECT_EQ(ragdoll_->Bodies().size(), 7u);
  for (Rigidbody* b : ragdoll_->Bodies()) EXPECT_TRUE(b->isKinematic);
  const auto* joint = h_.Bone(B::LeftLowerLeg).gameObject().GetComponent<CharacterJoint>();
  ASSERT_NE(joint, nullptr);
  // The joint links to the body of the parent named in the profile, here shin to thigh.
  EXPECT_EQ(joint->connectedBody.Get(), ragdoll_->BodyOf(B::LeftUpperLeg));
  EXPECT_EQ(h_.Bone(B::Hips).gameObject().GetComponent<CharacterJoint>(), nullptr) << "the root body hangs free";
  // Kinematic bodies go where the animation puts the bones.
  runtime().RunSeconds(0.5f);
  EXPECT_NEAR(math::ToEuler(h_.Bone(B::Chest).LocalRotation()).x, 20, 2);
  EXPECT_FALSE(ragdoll_->IsBoneSimulated(B::Chest));
}

TEST_F(RagdollTest, SimulatedBonesFallTogetherAndTheirPoseReadsBack) {
  runtime().RunFrames(2);
  // The animator is switched off first, because it writes the bones every frame and would compete
  // with the simulated bodies for the pose.
  h_.animator->SetEnabled(false);
  ragdoll_->SetSimulated(true);
  EXPECT_TRUE(ragdoll_->IsBoneSimulated(B::Hips));
  const float startY = h_.Bone(B::Hips).Position().y;
  runtime().RunSeconds(2);
  const float hipsY = h_.Bone(B::Hips).Position().y;
  EXPECT_LT(hipsY, startY - 0.4f) << "the body falls";
  EXPECT_GT(hipsY, -0.1f) << "onto the ground, not through it";
  // Joints keep the limbs in one piece.
  EXPECT_NEAR(math::Distance(h_.Bone(B::LeftUpperLeg).Position(), h_.Bone(B::LeftLowerLeg).Position()), 0.45f, 0.05f);
  EXPECT_NEAR(math::Distance(h_.Bone(B::Hips).Position(), h_.Bone(B::LeftUpperLeg).Position()), 0.1f, 0.05f);

  const std::vector<RagdollBonePose> lying = ragdoll_->CapturePose();
  // Far more entries than the seven bodies: the pose also holds bones without a body, and it
  // starts with the hips.
  ASSERT_GE(lying.size(), 20u) << "the hips and every bone below them";
  EXPECT_EQ(lying.front().bone.Get(), &h_.Bone(B::Hips).gameObject());

  // Back to animation, then blend from the captured pose: all of it, then half of it.
  ragdoll_->SetSimulated(false);
  h_.animator->SetEnabled(true);
  // One animated frame has to run before the pose is read, otherwise the thigh would still hold
  // its fallen rotation.
  runtime().RunFrames(1);
  const Quat animated = h_.Bone(B::LeftUpperLeg).LocalRotation();
  Ragdoll::BlendPose(lying, 1);
  for (const RagdollBonePose& p : lying) {
    EXPECT_LT(math::Distance(p.bone->transform().LocalPosition(), p.localPosition), 1e-5f);
    EXPECT_LT(math::Angle(p.bone->transform().LocalRotation(), p.localRotation), 0.05f);
  }
  // Without this reset the half blend would start from the captured pose itself and change
  // nothing.
  runtime().RunFrames(1);  // the animator writes its pose again
  EXPECT_LT(math::Angle(h_.Bone(B::LeftUpperLeg).LocalRotation(), animated), 0.05f);
  const RagdollBonePose* thigh = nullptr;
  // The pointer refers to an element of the captured list, which is const and outlives its use.
  for (const RagdollBonePose& p : lying)
    if (p.bone.Get() == &h_.Bone(B::LeftUpperLeg).gameObject()) thigh = &p;
  ASSERT_NE(thigh, nullptr);
  Ragdoll::BlendPose(lying, 0.5f);
  const float full = math::Angle(animated, thigh->localRotation);
  // Half weight should cover half the angle between the two poses: if they were 60 degrees apart,
  // the thigh would end up 30 from the animation.
  EXPECT_NEAR(math::Angle(h_.Bone(B::LeftUpperLeg).LocalRotation(), animated), full * 0.5f, 0.5f);
}

TEST_F(RagdollTest, OneBoneCanGoLimpAlone) {
  runtime().RunFrames(2);
  // Only the head is released. Its parent body, the chest, has to stay kinematic and keep
  // following the animation even after half a second of physics.
  ragdoll_->SetBoneSimulated(B::Head, true);
  EXPECT_TRUE(ragdoll_->IsBoneSimulated(B::Head));
  EXPECT_FALSE(ragdoll_->IsBoneSimulated(B::Chest));
  runtime().RunSeconds(0.5f);
  EXPECT_TRUE(ragdoll_->BodyOf(B::Chest)->isKinematic);
}

TEST_F(RagdollTest, NeedsAHumanoid) {
  auto* thing = GameObject::Create("Thing");
  // Added to a bare object with no animator, the component has to stay unbuilt and log the reason.
  auto* r = thing->AddComponent<Ragdoll>();
  runtime().RunFrames(1);
  EXPECT_FALSE(r->Built());
  EXPECT_TRUE(Logged("needs a humanoid animator"));
}

}  // namespace
