// City_v2's stunt ledge: a character dropped into the air off its edge goes limp, lands,
// lies still, gets up by the clip for the side it lies on, and stands without tumbling again.
#include <vector>

#include "character/ragdoll/AdvancedRagdollController.h"
#include "tests/character/OnFootTest.h"

using namespace engine;
using game::AdvancedRagdollController;

TEST_F(OnFootTest, DroppedIntoTheRagdollZoneTheCharacterLiesStillAndGetsUp) {
  ASSERT_TRUE(Enter());
  GameObject* zone = GameObject::Find("World/Park/StuntLedge/RagdollZone");
  ASSERT_NE(zone, nullptr);
  auto* ragdoll = player->GetComponent<AdvancedRagdollController>();
  ASSERT_NE(ragdoll, nullptr);
  const float lawn = zone->transform().Parent()->Position().y;
  Teleport(zone->transform().Position() + Vec3(0, 0.6f, 0));
  for (int frame = 0; frame < 30 && ragdoll->State == AdvancedRagdollController::Animated; ++frame) Run(kFrame);
  ASSERT_EQ(ragdoll->State, AdvancedRagdollController::Ragdolled) << "the zone makes the character go limp";

  Transform& hips = *player->Anim->GetBoneTransform(HumanBodyBones::Hips);
  std::vector<Vec3> hipsPath;  // one point a frame while limp
  for (int frame = 0; frame < 60 * 15 && ragdoll->RagdollEnabled; ++frame) {
    Run(kFrame);
    if (ragdoll->RagdollEnabled) hipsPath.push_back(hips.Position());
  }
  ASSERT_EQ(ragdoll->State, AdvancedRagdollController::BlendToAnim) << "it never got up";
  const size_t restFrames = static_cast<size_t>(ragdoll->TimeToGetUp * 60);
  ASSERT_GT(hipsPath.size(), restFrames);
  for (size_t i = hipsPath.size() - restFrames; i < hipsPath.size(); ++i)
    EXPECT_LT(math::Distance(hipsPath[i], hipsPath.back()), 0.03f) << "it got up only after lying still";
  EXPECT_LT(hipsPath.back().y - lawn, 0.45f) << "it lay on the lawn";
  EXPECT_TRUE(player->Anim->GetCurrentAnimatorStateInfo(0).IsName(ragdoll->FacingDown() ? "Get Up From Belly"
                                                                                        : "Get Up From Back"));

  Run(3);
  EXPECT_EQ(ragdoll->State, AdvancedRagdollController::Animated) << "standing under the zone does not trip it again";
  EXPECT_TRUE(player->IsGrounded);
  EXPECT_GT(abilities->Health, 0.f);
}
