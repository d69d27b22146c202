// Draws the generated humanoid lying limp after going to ragdoll, standing across a 15°
// slope and with one foot up on a kerb, both with foot placement, through the real window,
// and checks the figures in the picture. Needs a display (run under
// scripts/with-display.sh); skipped without one. RENDER_TEST_PICTURES=<folder> keeps it.
#include <gtest/gtest.h>

#include <cmath>

#include "character/ik/QuennetFootPlacement.h"
#include "character/ragdoll/AdvancedRagdollController.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/GameSetup.h"
#include "tests/character/CharacterRig.h"
#include "tests/support/DaylightStage.h"
#include "tests/support/PictureTest.h"

using namespace engine;
using namespace character_test;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 500;

class CharacterPicturesTest : public PictureTest<> {
 protected:
  CharacterPicturesTest() : PictureTest("on foot", kWidth, kHeight) {}
  void SetUp() override {
    PictureTest::SetUp();
    if (Opened()) game::GameSetup::Install(runtime());
  }
  // A floor block that is drawn as well as solid.
  void Block(const Vec3& top, const Vec3& size, const Vec3& euler, const Color& color) {
    GameObject* floor = Floor(top, size, euler);
    GameObject* look = GameObject::Create("Look");
    look->transform().SetParent(&floor->transform(), false);
    look->transform().SetLocalScale(size);
    look->AddComponent<MeshFilter>()->sharedMesh.Reset(PrimitiveMesh::Get(PrimitiveType::Box));
    auto material = std::make_shared<Material>("Standard");
    material->SetColor(color);
    look->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
};

TEST_F(CharacterPicturesTest, LyingLimpAndStandingOnASlopeAndAKerb) {
  Block({0, 0, 0}, {40, 1, 40}, {0, 0, 0}, Color(0.45f, 0.5f, 0.42f));
  Block({0.6f, 0.35f, 0}, {2.6f, 1, 3}, {0, 0, 15}, Color(0.55f, 0.5f, 0.45f));  // rising to the right
  Block({2.6f, 0.15f, 0}, {1.2f, 0.15f, 3}, {0, 0, 0}, Color(0.6f, 0.6f, 0.62f));  // kerb under the left foot
  DaylightStage::Sun();
  Camera* camera = DaylightStage::View({0.6f, 1.5f, -6.5f}, Vec3(0.6f, 0.6f, 0), 35);

  Character limp = SpawnCharacter({-2.4f, 0, 0}, 180);
  auto* ragdoll = limp.root->AddComponent<game::AdvancedRagdollController>();
  Character slope = SpawnCharacter({0.6f, 0.9f, 0}, 180, 1);
  slope.root->AddComponent<game::QuennetFootPlacement>();
  // Facing the camera, its left foot is on the kerb and its right on the floor.
  Character kerb = SpawnCharacter({3.2f + 0.0f, 0.6f, 0}, 180, 2);
  kerb.root->AddComponent<game::QuennetFootPlacement>();
  runtime().RunFrames(2);
  limp.root->transform().SetRotation(math::Euler(-35, 180, 0));
  runtime().RunFrames(1);
  ragdoll->TimeToGetUp = 900;
  ragdoll->State = game::AdvancedRagdollController::Ragdolled;
  runtime().RunSeconds(3);

  auto picture = Picture("onfoot.png");
  ASSERT_NE(picture, nullptr);

  // The top of each figure: the first row from the top whose colour is not the sky's.
  const Color sky = picture->GetPixel(2, kHeight - 2);
  const auto top = [&](const Vec3& at) {
    const Vec3 screen = camera->WorldToScreenPoint(at);
    const int cx = static_cast<int>(screen.x * kWidth / static_cast<float>(Screen::Width()));
    for (int y = kHeight - 1; y >= 0; --y)
      for (int dx = -30; dx <= 30; dx += 2) {
        const Color c = picture->GetPixel(cx + dx, y);
        if (std::fabs(c.r - sky.r) + std::fabs(c.g - sky.g) + std::fabs(c.b - sky.b) > 0.15f) return y;
      }
    return -1;
  };
  const int lying = top(limp.Bone(HumanBodyBones::Hips).Position());
  const int standing = top(slope.root->transform().Position());
  EXPECT_GT(standing, 0);
  EXPECT_GT(top(kerb.root->transform().Position()), 0);
  EXPECT_LT(lying, standing - 60) << "the limp body lies on the ground";
}

}  // namespace
