// Draws a small scene through the real window and GL backend and checks facts of the
// picture. Needs a display (CI runs the tests under xvfb-run); skipped without one.
// RENDER_TEST_PICTURES=<folder> also keeps the pictures there, for looking at them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "tests/render/GlLeakCheck.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// A point inside the tower, whose shadow falls on the ground, and open ground clear of
// every shadow and of the spot light's pool.
const Vec3 kTowerTop(0, 2.2f, 0);
const Vec3 kSunnyGround(-1, 0, -4.5f);

class GlSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    QualitySettings::SetQualityLevel(5);
    WindowSettings settings;
    settings.title = "render test";
    settings.width = kWidth;
    settings.height = kHeight;
    settings.resizable = false;
    settings.vsync = false;
    window_ = Window::Open(settings);
    if (!window_) GTEST_SKIP() << "no display or no OpenGL 3.3 context";
    render_test::OpenedGlContext();
    ASSERT_TRUE(RenderSystem::Of().UseGpu());
  }
  void TearDown() override {
    window_.reset();
    QualitySettings::SetVSyncCount(1);
    Screen::SetResolution(1280, 720, false);
  }

  static MeshRenderer* Shape(const char* name, PrimitiveType type, Vec3 position, Vec3 scale, Color color) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->sharedMesh.Reset(PrimitiveMesh::Get(type));
    auto* r = go->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Standard");
    material->SetColor(color);
    r->SetSharedMaterial(material);
    return r;
  }

  // Ground, two boxes, a sphere, the sun with shadows, a spot light and smoke.
  void BuildScene() {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 7, -13});
    cam->transform().LookAt(Vec3(0, 0, 0));
    camera = cam->AddComponent<Camera>();

    auto* sunObject = GameObject::Create("Sun");
    sunObject->transform().SetEulerAngles({45, 60, 0});
    sun = sunObject->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->intensity = 1.1f;
    sun->shadows = LightShadows::Hard;

    Shape("Ground", PrimitiveType::Plane, {0, 0, 0}, {3, 1, 3}, {0.55f, 0.6f, 0.5f, 1});
    tower = Shape("Tower", PrimitiveType::Box, {0, 1.5f, 0}, {1.5f, 3, 1.5f}, {0.8f, 0.3f, 0.25f, 1});
    Shape("Crate", PrimitiveType::Box, {-4, 0.5f, 2}, {1, 1, 1}, {0.3f, 0.4f, 0.8f, 1});
    Shape("Ball", PrimitiveType::Sphere, {3.5f, 1, 1}, {2, 2, 2}, {0.9f, 0.85f, 0.3f, 1});

    auto* spotObject = GameObject::Create("Spot");
    spotObject->transform().SetPosition({-4, 5, -3});
    spotObject->transform().SetEulerAngles({90, 0, 0});
    auto* spot = spotObject->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->color = {1, 0.9f, 0.6f, 1};
    spot->intensity = 1.2f;
    spot->range = 12;
    spot->spotAngle = 50;

    Random::InitState(3);
    auto* smoke = GameObject::Create("Smoke");
    smoke->transform().SetPosition({2, 0.5f, -4});
    smoke->transform().SetEulerAngles({-90, 0, 0});
    auto* ps = smoke->AddComponent<ParticleSystem>();
    ps->startColor = {0.95f, 0.95f, 0.95f, 0.8f};
    ps->startSize = 0.6f;
    ps->startSpeed = 1.5f;
    ps->startLifetime = 2;
    ps->emission.rateOverTime = 30;
  }

  std::shared_ptr<Texture> Shoot(const std::string& name) {
    const auto path = dataDir() / (name + ".png");
    RenderSystem::Of().RequestScreenshot(path.string());
    runtime().RunFrames(1);
    EXPECT_TRUE(RenderSystem::Of().LastScreenshotSaved());
    if (const char* keep = std::getenv("RENDER_TEST_PICTURES"))
      std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    return Texture::LoadPng(path.string());
  }

  // Where the sun's ray through `point` meets the ground.
  Vec3 GroundBehind(Vec3 point) const {
    const Vec3 d = math::Normalized(sun->transform().Forward());
    return point + d * (-point.y / d.y);
  }

  // Mean luminance of the block of pixels within `reach` around where a world point shows.
  float LuminanceAt(const Texture& picture, Vec3 world, int reach = 2) const {
    const Vec3 s = camera->WorldToScreenPoint(world);
    float sum = 0;
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        sum += Luminance(picture.GetPixel(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy));
    return sum / static_cast<float>((2 * reach + 1) * (2 * reach + 1));
  }

  std::unique_ptr<Window> window_;
  Camera* camera = nullptr;
  Light* sun = nullptr;
  MeshRenderer* tower = nullptr;
};

}  // namespace

TEST_F(GlSceneTest, TheSceneIsDrawnWithTheTowersShadowDarkerThanLitGround) {
  BuildScene();
  runtime().RunSeconds(1.f);  // let the smoke rise
  const auto picture = Shoot("scene");
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Width(), kWidth);
  ASSERT_EQ(picture->Height(), kHeight);

  // Not blank: the picture spans a real range of brightness.
  float darkest = 1, brightest = 0;
  for (int y = 0; y < kHeight; y += 4)
    for (int x = 0; x < kWidth; x += 4) {
      const float l = Luminance(picture->GetPixel(x, y));
      darkest = std::min(darkest, l);
      brightest = std::max(brightest, l);
    }
  EXPECT_GT(brightest - darkest, 0.3f);

  // The tower's shadow falls away from the sun: follow the light from a point inside
  // the tower down to the ground, and compare with open ground that only the sun lights.
  ASSERT_LT(sun->transform().Forward().y, 0.f);
  const float shadowed = LuminanceAt(*picture, GroundBehind(kTowerTop));
  const float lit = LuminanceAt(*picture, kSunnyGround);
  EXPECT_LT(shadowed, lit * 0.75f) << "shadow " << shadowed << " lit " << lit;
  // A small object casts too: the ground beside the crate, in line with the sun and a
  // point up the crate's front right edge (a depth bias that is too large eats this one).
  const Vec3 crateEdge(-3.5f, 0.6f, 1.5f);
  const float besideCrate = LuminanceAt(*picture, GroundBehind(crateEdge), 1);
  EXPECT_LT(besideCrate, lit * 0.75f) << "beside the crate " << besideCrate << " lit " << lit;

  // Sky above the horizon: the top rows are not the ground's colour.
  EXPECT_GT(picture->GetPixel(kWidth / 2, kHeight - 2).b, picture->GetPixel(kWidth / 2, kHeight - 2).g * 0.9f);
}

TEST_F(GlSceneTest, WithoutShadowsAtLowQualityTheShadowedGroundIsLitAgain) {
  BuildScene();
  QualitySettings::SetQualityLevel(0);
  runtime().RunFrames(2);
  const auto picture = Shoot("scene-low");
  ASSERT_NE(picture, nullptr);
  EXPECT_NEAR(LuminanceAt(*picture, GroundBehind(kTowerTop)), LuminanceAt(*picture, kSunnyGround), 0.08f);
}

TEST_F(GlSceneTest, GroundThatReceivesNoShadowsStaysLitWhileOthersStillCast) {
  BuildScene();
  auto* ground = GameObject::Find("Ground")->GetComponent<MeshRenderer>();
  ground->receiveShadows = false;
  runtime().RunFrames(2);
  const auto picture = Shoot("no-receive");
  ASSERT_NE(picture, nullptr);
  EXPECT_NEAR(LuminanceAt(*picture, GroundBehind(kTowerTop)), LuminanceAt(*picture, kSunnyGround), 0.08f);
}

TEST_F(GlSceneTest, ALightmappedGroundShowsItsBakedLightInPlaceOfTheAmbient) {
  BuildScene();
  sun->SetEnabled(false);
  // Left half of the lightmap red light, right half blue, at the half scale it is kept in.
  auto baked = std::make_shared<Texture>(2, 1);
  baked->SetPixel(0, 0, {0.5f, 0.05f, 0.05f, 1});
  baked->SetPixel(1, 0, {0.05f, 0.05f, 0.5f, 1});
  baked->filterMode = FilterMode::Point;
  baked->wrapMode = WrapMode::Clamp;
  LightmapSettings::SetLightmaps({{baked, nullptr}});
  auto* filter = GameObject::Find("Ground")->GetComponent<MeshFilter>();
  Mesh* ground = filter->mesh();
  ground->SetUv2(ground->Uv());
  auto* renderer = GameObject::Find("Ground")->GetComponent<MeshRenderer>();
  renderer->lightmapIndex = 0;
  runtime().RunFrames(2);
  const auto picture = Shoot("lightmap");
  ASSERT_NE(picture, nullptr);
  // The plane's uv runs along x, so the two halves of the ground differ.
  const Vec3 a = camera->WorldToScreenPoint({-8, 0, -6}), b = camera->WorldToScreenPoint({8, 0, -6});
  const Color left = picture->GetPixel(static_cast<int>(a.x), static_cast<int>(a.y));
  const Color right = picture->GetPixel(static_cast<int>(b.x), static_cast<int>(b.y));
  EXPECT_GT(left.r, left.b + 0.2f) << left.r << " " << left.g << " " << left.b;
  EXPECT_GT(right.b, right.r + 0.2f) << right.r << " " << right.g << " " << right.b;
}

TEST_F(GlSceneTest, ACameraDrawsIntoItsTextureAndFogHidesTheFarGround) {
  BuildScene();
  auto target = std::make_shared<RenderTexture>(128, 128);
  auto* mirror = GameObject::Create("Mirror")->AddComponent<Camera>();
  mirror->transform().SetPosition({0, 12, 0});
  mirror->transform().SetEulerAngles({90, 0, 0});
  mirror->targetTexture.Reset(target);
  auto* screen = Shape("Screen", PrimitiveType::Quad, {0, 4, -8}, {3, 3, 1}, Color::White());
  auto shown = std::make_shared<Material>("Unlit/Texture");
  shown->SetMainTexture(target);
  screen->SetSharedMaterial(shown);
  screen->transform().LookAt(camera->transform().Position());
  screen->transform().Rotate({0, 180, 0});

  RenderSettings& env = RenderSettings::Current();
  env.fog = true;
  env.fogMode = FogMode::Linear;
  env.fogStartDistance = 5;
  env.fogEndDistance = 16;
  env.fogColor = {1, 0, 1, 1};
  runtime().RunFrames(2);
  const auto picture = Shoot("scene-fog-mirror");
  ASSERT_NE(picture, nullptr);
  // The far corner of the ground (about 25 m away) is all fog.
  const Vec3 farCorner = camera->WorldToScreenPoint({-14, 0, 14});
  const Color far = picture->GetPixel(static_cast<int>(farCorner.x), static_cast<int>(farCorner.y));
  EXPECT_GT(far.r, 0.9f);
  EXPECT_LT(far.g, 0.15f);
  // The screen shows the top view: the tower's red roof in the middle.
  const Vec3 centre = camera->WorldToScreenPoint(screen->transform().Position());
  const Color seen = picture->GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
  EXPECT_GT(seen.r, seen.b + 0.15f) << seen.r << " " << seen.g << " " << seen.b;
}

TEST_F(GlSceneTest, TheScreenTakesTheWindowedSizeAskedAndAFullScreenModeAtLeastAsLarge) {
  Screen::SetResolution(480, 270, false);
  window_->PollEvents();
  EXPECT_EQ(Screen::Width(), 480);
  EXPECT_EQ(Screen::Height(), 270);
  EXPECT_FALSE(Screen::FullScreen());
  Screen::SetResolution(320, 200, true);
  window_->PollEvents();
  EXPECT_TRUE(Screen::FullScreen());
  EXPECT_GE(Screen::Width(), 320);
  EXPECT_GE(Screen::Height(), 200);
  EXPECT_EQ(Screen::Width(), window_->DrawableWidth());
  // What is drawn is what Screen says: a screenshot has its size.
  BuildScene();
  const auto picture = Shoot("full-screen");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), Screen::Width());
  EXPECT_EQ(picture->Height(), Screen::Height());
}

TEST_F(GlSceneTest, AWindyMaterialSwaysItsTopMostWhileAStillBoxStands) {
  auto* cam = GameObject::Create("Main Camera");
  cam->transform().SetPosition({0, 3, -12});
  cam->transform().LookAt(Vec3(0, 2, 0));
  camera = cam->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::Black();
  RenderSettings::Current().ambientLight = {0.8f, 0.8f, 0.8f, 1};
  MeshRenderer* windy = Shape("Windy", PrimitiveType::Box, {-2.5f, 2, 0}, {1, 4, 1}, {0.9f, 0.9f, 0.9f, 1});
  windy->sharedMaterial()->SetVector("_WindDirection", Vec4(1.5f, 0, 0, 0));
  Shape("Still", PrimitiveType::Box, {2.5f, 2, 0}, {1, 4, 1}, {0.9f, 0.9f, 0.9f, 1});
  runtime().RunSeconds(0.5f);
  const auto first = Shoot("wind_a");
  runtime().RunSeconds(1.2f);
  const auto second = Shoot("wind_b");
  ASSERT_TRUE(first && second);
  // How much a row of the picture across each box changed between the two frames.
  const auto change = [&](float x, float y) {
    const Vec3 from = camera->WorldToScreenPoint({x - 2, y, 0}), to = camera->WorldToScreenPoint({x + 2, y, 0});
    float sum = 0;
    for (int px = static_cast<int>(from.x); px <= static_cast<int>(to.x); ++px) {
      const int py = static_cast<int>(from.y);
      sum += std::fabs(Luminance(first->GetPixel(px, py)) - Luminance(second->GetPixel(px, py)));
    }
    return sum;
  };
  const float top = change(-2.5f, 3.8f), foot = change(-2.5f, 0.5f);
  EXPECT_GT(top, 5.f) << "the top sways";
  EXPECT_GT(top, 3 * foot) << "far more than near the foot";
  EXPECT_LT(change(2.5f, 3.8f), 0.5f) << "a material without wind stands still";
}
