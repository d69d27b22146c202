// Foot placement on the generated humanoid standing on uneven ground: each sole rests on the
// ground below it and the body lowers so that the lower foot reaches.
#include <gtest/gtest.h>

#include "character/ik/QuennetFootPlacement.h"
#include "engine/core/Find.h"
#include "game/GameSetup.h"
#include "tests/character/CharacterRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace character_test;
using game::QuennetFootPlacement;

namespace {

class QuennetFootPlacementTest : public EngineTest {
 protected:
  QuennetFootPlacementTest() { game::GameSetup::Install(runtime()); }
};

struct Ground {
  const char* name;
  Vec3 slope;       // degrees the floor is turned
  bool kerb;        // a 15 cm step under the left foot
  float yaw;        // degrees the character faces
  bool uneven;      // the feet stand at different heights
};

TEST_F(QuennetFootPlacementTest, SolesRestOnSlopesAndSteps) {
  const Ground grounds[] = {
      {"15 degrees, facing down the slope", {15, 0, 0}, false, 0, false},
      {"15 degrees, across the slope", {0, 0, 15}, false, 0, true},
      {"15 degrees, across the slope the other way", {0, 0, 15}, false, 180, true},
      {"a kerb under one foot", {0, 0, 0}, true, 0, true},
  };
  for (const Ground& g : grounds) {
    for (const bool placing : {true, false}) {
      SCOPED_TRACE(std::string(g.name) + (placing ? "" : ", placing off"));
      GameObject* floor = Floor({0, 0, 0}, {20, 1, 20}, g.slope);
      GameObject* kerb = g.kerb ? Floor({-1, 0.15f, 0}, {2, 0.15f, 4}) : nullptr;
      Character c = SpawnCharacter({0, 0.6f, 0}, g.yaw);
      auto* feet = c.root->AddComponent<QuennetFootPlacement>();
      feet->EnableFootPlacement = placing;
      runtime().RunSeconds(2.5f);

      float worst = 0;
      for (HumanBodyBones bone : {HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot}) {
        const Vec3 ankle = c.Bone(bone).Position();
        const float sole = ankle.y - feet->FootHeight * c.root->transform().LossyScale().y;
        worst = std::max(worst, std::abs(sole - GroundBelow(ankle, *c.root)));
      }
      if (placing) {
        EXPECT_LT(worst, 0.03f) << "each sole within 3 cm of the ground below it";
      } else if (g.uneven) {
        EXPECT_GT(worst, 0.03f) << "without placing, a foot floats or sinks";
      }
      Destroy(c.root);
      Destroy(floor);
      if (kerb != nullptr) Destroy(kerb);
      runtime().RunFrames(1);
    }
  }
}

}  // namespace
