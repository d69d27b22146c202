// The generated humanoid as the game loads it, headless: its avatar maps every role, its
// controllers play, its walk moves it by root motion, and its ragdoll falls in one piece.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSetup.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class GeneratedHumanoidTest : public EngineTest {
 protected:
  // Installs the game's setup before any test body runs, so it is in place when Spawn loads the
  // template.
  GeneratedHumanoidTest() { game::GameSetup::Install(runtime()); }
  // EXPECT does not stop the test, so a missing template comes back as null and callers must
  // assert on the result. The identity rotation makes the character walk along +z, which the
  // distance check relies on.
  GameObject* Spawn(const Vec3& at) {
    GameObject* prototype = Templates::Load("Characters/Humanoid0");
    EXPECT_NE(prototype, nullptr);
    return prototype ? Instantiate(*prototype, at, math::Identity()) : nullptr;
  }
};

TEST_F(GeneratedHumanoidTest, WalksByRootMotionWithTheFeetCurves) {
  GameObject* h = Spawn({0, 0, 0});
  ASSERT_NE(h, nullptr);
  auto* a = h->GetComponent<Animator>();
  ASSERT_TRUE(a->IsHuman());
  for (int b = 0; b < kHumanBoneCount; ++b)
    EXPECT_NE(a->GetBoneTransform(static_cast<HumanBodyBones>(b)), nullptr) << HumanBoneName(static_cast<HumanBodyBones>(b));
  a->applyRootMotion = true;
  a->SetFloat("velocity", 0.5f);  // the walk
  runtime().RunSeconds(2.2f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Move"));
  // 2.2 s at 1.45 m/s is 3.19 m; the tolerance leaves room for the start from idle.
  EXPECT_NEAR(h->transform().Position().z, 2.2f * 1.45f, 0.3f);
  // The feet take turns lifting during the cycle.
  float highestLeft = 0;
  for (int frame = 0; frame < 66; ++frame) {
    runtime().RunFrames(1);
    // The test never sets this parameter; its value comes from the playing walk. Only the peak is
    // kept, since the foot is down for part of the cycle.
    highestLeft = std::max(highestLeft, a->GetFloat("LeftFootHeight"));
  }
  EXPECT_GT(highestLeft, 0.05f);
  EXPECT_LT(highestLeft, 0.4f);

  a->SetController(Resources::Load<AnimatorController>("Characters/Controllers/Pedestrian"));
  runtime().RunFrames(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Idle"));
}

TEST_F(GeneratedHumanoidTest, RagdollFallsInOnePiece) {
  auto* ground = GameObject::Create("Ground");
  // The box is 1 high, so a centre at -0.5 puts its top at y = 0, the level the hips are measured
  // against.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {30, 1, 30};
  GameObject* h = Spawn({0, 0, 0});
  ASSERT_NE(h, nullptr);
  auto* ragdoll = h->GetComponent<Ragdoll>();
  ASSERT_NE(ragdoll, nullptr);
  EXPECT_FALSE(ragdoll->Enabled()) << "off until the character's code wants it";
  ragdoll->SetEnabled(true);
  // The bodies are checked only after these frames, and simulation starts only once they exist.
  runtime().RunFrames(2);
  ASSERT_TRUE(ragdoll->Built());
  EXPECT_EQ(ragdoll->Bodies().size(), 11u);
  auto* a = h->GetComponent<Animator>();
  // The animator goes off before physics takes over, so that the two do not both pose the bones.
  // Its bone lookup is still used below.
  a->SetEnabled(false);
  ragdoll->SetSimulated(true);
  runtime().RunSeconds(3);
  const Transform& hips = *a->GetBoneTransform(HumanBodyBones::Hips);
  const Transform& head = *a->GetBoneTransform(HumanBodyBones::Head);
  EXPECT_LT(hips.Position().y, 0.5f) << "it lies down";
  EXPECT_GT(hips.Position().y, 0.f) << "on the ground, not through it";
  EXPECT_LT(math::Distance(hips.Position(), head.Position()), 0.75f) << "the joints hold";
  EXPECT_LT(math::Magnitude(ragdoll->BodyOf(HumanBodyBones::Hips)->Velocity()), 0.5f) << "and it comes to rest";
}

}  // namespace
