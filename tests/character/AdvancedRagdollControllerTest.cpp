// The ragdoll controller on the generated humanoid: it goes limp, lies still, and gets up by
// the clip for the side it lies on, blending the lying pose out.
#include <gtest/gtest.h>

#include "character/ragdoll/AdvancedRagdollController.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/GameSetup.h"
#include "tests/character/CharacterRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace character_test;
using game::AdvancedRagdollController;

namespace {

// Each test gets its own runtime setup and a flat floor, so the only things that move are the
// characters it spawns.
class AdvancedRagdollControllerTest : public EngineTest {
 protected:
  // Floor takes the centre of the top face, so the surface lies at y = 0 and a hip's y is its
  // height above the ground.
  AdvancedRagdollControllerTest() {
    game::GameSetup::Install(runtime());
    Floor({0, 0, 0}, {30, 1, 30});
  }
};

struct Fall {
  float pitch;  // degrees the body leans before it goes limp: forward is positive
  bool belly;
  // Name of the animator state expected after the fall; it also labels the case in failure
  // messages.
  const char* getUp;
};

TEST_F(AdvancedRagdollControllerTest, LiesStillThenGetsUpByTheClipForItsSide) {
  for (const Fall& fall : {Fall{35, true, "Get Up From Belly"}, Fall{-35, false, "Get Up From Back"}}) {
    SCOPED_TRACE(fall.getUp);
    Character c = SpawnCharacter({0, 0, 0});
    ASSERT_NE(c.root, nullptr);
    auto* ragdoll = c.root->AddComponent<AdvancedRagdollController>();
    runtime().RunFrames(2);
    // Measured before the lean, as the height the hips must come back to within 0.1 m at the end.
    const float standingHips = c.Bone(HumanBodyBones::Hips).Position().y;
    // The lean decides which side the body lands on: 35 degrees tips it onto its belly, -35 onto
    // its back.
    c.root->transform().SetRotation(math::Euler(fall.pitch, 0, 0));
    runtime().RunFrames(1);
    ragdoll->State = AdvancedRagdollController::Ragdolled;
    runtime().RunFrames(1);
    ASSERT_TRUE(ragdoll->RagdollEnabled);

    std::vector<Vec3> hipsPath;  // one point a frame
    // At 60 frames a second this allows 12 s, or 720 frames; a body that never rests then fails
    // the state check below instead of looping forever.
    for (int frame = 0; frame < 60 * 12 && ragdoll->RagdollEnabled; ++frame) {
      runtime().RunFrames(1);
      // The frame that ends the ragdoll has the animator on again, so it must leave before the
      // check below and add no point to the path.
      if (!ragdoll->RagdollEnabled) break;
      ASSERT_FALSE(c.animator->Enabled()) << "the bones are under physics alone";
      hipsPath.push_back(c.Bone(HumanBodyBones::Hips).Position());
    }
    ASSERT_EQ(ragdoll->State, AdvancedRagdollController::BlendToAnim) << "it never got up";
    const size_t restFrames = static_cast<size_t>(ragdoll->TimeToGetUp * 60);
    // Also guards the subtraction below: with fewer points than restFrames the unsigned index
    // would wrap around.
    ASSERT_GT(hipsPath.size(), restFrames);
    for (size_t i = hipsPath.size() - restFrames; i < hipsPath.size(); ++i)
      EXPECT_LT(math::Distance(hipsPath[i], hipsPath.back()), 0.03f) << "it got up only after lying still";
    EXPECT_LT(c.Bone(HumanBodyBones::Hips).Position().y, 0.45f) << "it lay on the ground";
    EXPECT_EQ(ragdoll->FacingDown(), fall.belly);
    EXPECT_TRUE(c.animator->Enabled());
    EXPECT_TRUE(c.animator->GetCurrentAnimatorStateInfo(0).IsName(fall.getUp));
    EXPECT_FALSE(c.body->isKinematic);
    EXPECT_TRUE(c.root->GetComponent<Collider>()->Enabled());

    // Just past the half-second blend. A clip started again when the blend ended would have played
    // only about 0.1 s here, so the 0.55 s check below tells the two apart.
    runtime().RunSeconds(0.6f);
    EXPECT_EQ(ragdoll->State, AdvancedRagdollController::Animated) << "the lying pose fades out in half a second";
    const AnimatorStateInfo getUp = c.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(getUp.IsName(fall.getUp));
    EXPECT_GT(getUp.normalizedTime * getUp.length, 0.55f) << "one get-up, never restarted";
    runtime().RunSeconds(2.5f);
    EXPECT_TRUE(c.animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Move"));
    EXPECT_NEAR(c.Bone(HumanBodyBones::Hips).Position().y, standingHips, 0.1f) << "it stands again";
    // The next case spawns at the same spot, so this body has to be gone first.
    Destroy(c.root);
    runtime().RunFrames(1);
  }
}

TEST_F(AdvancedRagdollControllerTest, ABodyThatKeepsSlidingNeverStartsTheGetUpTimer) {
  Character c = SpawnCharacter({0, 0, 0});
  auto* ragdoll = c.root->AddComponent<AdvancedRagdollController>();
  runtime().RunFrames(2);
  c.root->transform().SetRotation(math::Euler(35, 0, 0));
  runtime().RunFrames(1);
  ragdoll->State = AdvancedRagdollController::Ragdolled;
  // Time to fall over and reach the floor before the dragging starts.
  runtime().RunSeconds(1.5f);
  // Dragged along the floor for longer than the rest time, with a pause shorter than it.
  const auto drag = [&](float seconds) {
    for (float t = 0; t < seconds; t += 1.f / 60) {
      // Set again each frame, or friction would slow the bones; the vertical speed is kept so that
      // gravity still acts.
      for (Rigidbody* bone : c.animator->GetComponent<Ragdoll>()->Bodies()) bone->SetVelocity({0.6f, bone->Velocity().y, 0});
      runtime().RunFrames(1);
    }
  };
  drag(2);
  // One second short of the rest time. A timer that ran on through the second drag would reach
  // TimeToGetUp + 1 and get the body up too early.
  runtime().RunSeconds(ragdoll->TimeToGetUp - 1);
  drag(2);
  EXPECT_EQ(ragdoll->State, AdvancedRagdollController::Ragdolled);
  // The extra 2 s let the body come to a stop before its rest time counts.
  runtime().RunSeconds(ragdoll->TimeToGetUp + 2);
  EXPECT_NE(ragdoll->State, AdvancedRagdollController::Ragdolled) << "once still, it gets up";
}

}  // namespace
