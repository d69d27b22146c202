// Draws the generated humanoids in a row of poses (idle, run, jump, punch, seated,
// aiming) through the real window, with the game's own controllers and clips, and checks
// the figures in the picture. Needs a display (run under scripts/with-display.sh);
// skipped without one. RENDER_TEST_PICTURES=<folder> keeps the picture there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/GameSetup.h"
#include "tests/support/DaylightStage.h"
#include "tests/support/PictureTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 400;

struct PoseCase {
  const char* name;
  const char* controller;
  float x;
  std::function<void(Animator&)> pose;
};

class HumanoidPosesTest : public PictureTest<> {
 protected:
  HumanoidPosesTest() : PictureTest("poses", kWidth, kHeight) {}
  void SetUp() override {
    PictureTest::SetUp();
    if (Opened()) game::GameSetup::Install(runtime());
  }

  // Instantiates a look, plays its pose for a moment, then holds it.
  Animator* Place(int look, const PoseCase& c) {
    GameObject* prototype = Templates::Load("Characters/Humanoid" + std::to_string(look));
    EXPECT_NE(prototype, nullptr);
    if (prototype == nullptr) return nullptr;
    GameObject* character = Instantiate(*prototype, Vec3(c.x, 0, 0), math::Euler(0, 200, 0));
    auto* animator = character->GetComponent<Animator>();
    animator->controller = Resources::Load<AnimatorController>(c.controller);
    c.pose(*animator);
    return animator;
  }

};

TEST_F(HumanoidPosesTest, SixPosesReadAsPeople) {
  auto* ground = GameObject::Create("Ground");
  ground->transform().SetLocalScale({40, 1, 40});
  ground->AddComponent<MeshFilter>()->sharedMesh.Reset(PrimitiveMesh::Get(PrimitiveType::Plane));
  auto groundMaterial = std::make_shared<Material>("Standard");
  groundMaterial->SetColor(Color(0.45f, 0.5f, 0.42f));
  ground->AddComponent<MeshRenderer>()->SetSharedMaterial(groundMaterial);
  DaylightStage::Sun();
  Camera* camera = DaylightStage::View({0, 1.2f, -7.2f}, Vec3(0, 0.85f, 0), 30);

  const std::vector<PoseCase> poses = {
      {"idle", "Characters/Controllers/Player", -3.75f, [](Animator& a) { a.Play("Locomotion.Move", 0, 0.3f); }},
      {"run", "Characters/Controllers/Player", -2.25f,
       [](Animator& a) {
         a.SetFloat("velocity", 1);
         a.Play("Locomotion.Move", 0, 0.1f);
       }},
      {"jump", "Characters/Controllers/Player", -0.75f,
       [](Animator& a) {
         a.SetBool("jumping", true);
         a.Play("Jump", 0, 0.42f);
       }},
      {"punch", "Characters/Controllers/Player", 0.75f, [](Animator& a) { a.Play("Punch.Jab", 0, 0.3f); }},
      {"seated", "Characters/Controllers/Driver", 2.25f, [](Animator& a) { a.Play("Car", 0, 0.2f); }},
      {"aiming", "Characters/Controllers/Player", 3.75f,
       [](Animator& a) {
         a.SetBool("armed", true);
         a.Play("Locomotion.Armed", 0, 0.f);
         a.SetLayerWeight(1, 1);
         a.Play("Aim", 1, 0.f);
       }},
  };
  std::vector<Animator*> animators;
  for (size_t i = 0; i < poses.size(); ++i) animators.push_back(Place(static_cast<int>(i), poses[i]));
  runtime().RunFrames(1);
  for (Animator* a : animators) {
    ASSERT_NE(a, nullptr);
    a->speed = 0;  // hold each pose
  }
  runtime().RunFrames(1);

  auto picture = Picture("poses.png");
  ASSERT_NE(picture, nullptr);

  // Each figure fills its own column: its top is where the sky colour first gives way.
  const Color sky = picture->GetPixel(2, kHeight - 2);
  const auto differs = [&](const Color& c) {
    return std::fabs(c.r - sky.r) + std::fabs(c.g - sky.g) + std::fabs(c.b - sky.b) > 0.15f;
  };
  std::vector<int> tops;
  for (const PoseCase& p : poses) {
    const Vec3 screen = camera->WorldToScreenPoint(Vec3(p.x, 1, 0));
    const int cx = static_cast<int>(screen.x * kWidth / static_cast<float>(Screen::Width()));
    int top = -1;
    for (int y = kHeight - 1; y >= 0 && top < 0; --y)
      for (int dx = -40; dx <= 40; dx += 2)
        if (differs(picture->GetPixel(cx + dx, y))) {
          top = y;
          break;
        }
    tops.push_back(top);
    EXPECT_GT(top, 0) << p.name << " is missing";
  }
  // The seated figure is lower than the standing one.
  EXPECT_LT(tops[4], tops[0] - 20) << "seated";
}

}  // namespace
