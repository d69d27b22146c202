/*
 * Builds small scenes without a GPU, runs a frame and inspects the draws, lights, shadow casters
 * and projectors the render system recorded for it. Most tests add boxes and lights to a scene
 * that already has a camera, then look a box up in the recorded lists by its mesh and world
 * matrix. Others cover what renderers share and what they own: meshes, materials and lightmaps.
 * The last two need no scene and check that a new runtime starts from default settings and that
 * quality setters clamp their input.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Projector.h"
#include "engine/render/QualitySettings.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    // Without this a headless frame leaves its draw lists empty, and each check that a box is
    // drawn would fail.
    RenderSystem::Of().headlessDrawLists = true;
    QualitySettings::SetQualityLevel(5);
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    // The camera is not turned and looks along +z, so a box at z 10 is in view and one at z -30 is
    // behind it.
    go->transform().SetPosition({0, 2, -10});
    camera = go->AddComponent<Camera>();
    material = std::make_shared<Material>("Standard");
  }

  // Each box gets the same built-in mesh and the same material. Only its place tells it apart in a
  // draw list, so boxes within one test must not stand at the same spot.
  MeshRenderer* Box(const char* name, Vec3 position, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->SetLayer(layer);
    go->AddComponent<MeshFilter>()->sharedMesh.Reset(PrimitiveMesh::Get(PrimitiveType::Box));
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
  }
  Light* AddLight(LightType type, Vec3 position, float intensity = 1) {
    auto* go = GameObject::Create("Light");
    go->transform().SetPosition(position);
    auto* l = go->AddComponent<Light>();
    l->type = type;
    l->intensity = intensity;
    return l;
  }
  // Runs a frame and returns the first camera's part of it. The reference leads into the render
  // system's last frame, so finish reading it before running another; at(0) throws if no camera
  // was recorded.
  const CameraCommand& Drawn() {
    runtime().RunFrames(1);
    return RenderSystem::Of().LastFrame().cameras.at(0);
  }
  // Compares the mesh pointer and the exact world matrix. The matrix is taken from the transform
  // at the time of the call, so a renderer moved after the frame was built would no longer be
  // found in it.
  static bool Has(const std::vector<DrawCommand>& list, const MeshRenderer* r) {
    const Mesh* mesh = r->GetComponent<MeshFilter>()->sharedMesh.Get();
    const Mat4 model = r->transform().LocalToWorldMatrix();
    for (const auto& d : list)
      if (d.mesh == mesh && d.model == model) return true;
    return false;
  }

  Camera* camera = nullptr;
  std::shared_ptr<Material> material;
};

}  // namespace

TEST_F(SceneTest, OnlyWhatTheCameraSeesIsDrawn) {
  MeshRenderer* ahead = Box("Ahead", {0, 0, 10});
  MeshRenderer* behind = Box("Behind", {0, 0, -30});
  // This box and the disabled one stand beside the visible box, so only the layer mask and the
  // enabled flag can keep them out. The mask below has every bit set but bit 8.
  MeshRenderer* hidden = Box("HiddenLayer", {1, 0, 10}, 8);
  MeshRenderer* off = Box("Disabled", {-1, 0, 10});
  off->SetEnabled(false);
  camera->cullingMask = ~(1 << 8);
  const CameraCommand& cmd = Drawn();
  EXPECT_TRUE(Has(cmd.opaque, ahead));
  EXPECT_FALSE(Has(cmd.opaque, behind));
  EXPECT_FALSE(Has(cmd.opaque, hidden));
  EXPECT_FALSE(Has(cmd.opaque, off));
}

TEST_F(SceneTest, DestroyedRenderersLeaveTheFrame) {
  MeshRenderer* box = Box("Box", {0, 0, 10});
  EXPECT_EQ(Drawn().opaque.size(), 1u);
  Destroy(&box->gameObject());
  // Drawn runs a frame of its own, so two frames pass between the destruction and the check.
  runtime().RunFrames(1);
  EXPECT_TRUE(Drawn().opaque.empty());
}

TEST_F(SceneTest, TransparentDrawsRunFarToNear) {
  auto glass = std::make_shared<Material>("Transparent/Diffuse");
  // The depths 5, 40, 20 are sorted neither as created nor in reverse, so only a real sort gives
  // the expected 40, 20, 5.
  for (float z : {5.f, 40.f, 20.f}) Box("Glass", {0, 0, z})->SetSharedMaterial(glass);
  const CameraCommand& cmd = Drawn();
  ASSERT_EQ(cmd.transparent.size(), 3u);
  EXPECT_GT(cmd.transparent[0].distance, cmd.transparent[1].distance);
  EXPECT_GT(cmd.transparent[1].distance, cmd.transparent[2].distance);
  EXPECT_TRUE(cmd.opaque.empty());
}

TEST_F(SceneTest, QualityLevelsChangeShadowsLightsAndDrawDistance) {
  Light* sun = AddLight(LightType::Directional, {}, 1);
  sun->shadows = LightShadows::Soft;
  // Ten point lights are more than the highest expected count of 8, so the quality level and not
  // the scene sets how many are listed.
  for (int i = 0; i < 10; ++i) AddLight(LightType::Point, {static_cast<float>(i), 0, 5}, 1)->range = 5;
  MeshRenderer* far = Box("Far", {0, 0, 600});
  // The far box is 610 units from the camera and well inside this plane. If level 0 leaves it out,
  // the level's own draw distance is the cause.
  camera->farClipPlane = 1000;
  struct Case {
    int level;
    bool shadows;
    size_t lights;
    bool farDrawn;
  };
  for (const Case& c : {Case{0, false, 0, false}, Case{2, true, 4, true}, Case{5, true, 8, true}}) {
    QualitySettings::SetQualityLevel(c.level);
    const CameraCommand& cmd = Drawn();
    EXPECT_EQ(RenderSystem::Of().LastFrame().shadows, c.shadows) << "level " << c.level;
    EXPECT_EQ(cmd.lights.size(), c.lights) << "level " << c.level;
    EXPECT_EQ(Has(cmd.opaque, far), c.farDrawn) << "level " << c.level;
  }
  EXPECT_GT(QualitySettings::Level(5).shadowResolution, QualitySettings::Level(2).shadowResolution);
}

TEST_F(SceneTest, TheSunIsTheBrightestDirectionalLightAndCastsFromOffScreenObjects) {
  // The weaker light is created first, so simply taking the first directional light would fail the
  // intensity check.
  AddLight(LightType::Directional, {}, 0.3f);
  Light* sun = AddLight(LightType::Directional, {}, 1.2f);
  sun->shadows = LightShadows::Hard;
  sun->transform().SetEulerAngles({50, 0, 0});
  // Four units behind the camera: not drawn itself, but its shadow may fall into view, so it has
  // to stay among the casters.
  Box("Behind the camera", {0, 0, -14});
  // Far behind, out of the shadow map's reach: its shadow can fall on nothing in view.
  Box("Far behind", {0, 0, -150});
  const CameraCommand& cmd = Drawn();
  ASSERT_TRUE(RenderSystem::Of().LastFrame().sun.has_value());
  EXPECT_FLOAT_EQ(RenderSystem::Of().LastFrame().sun->intensity, 1.2f);
  EXPECT_TRUE(cmd.opaque.empty());
  EXPECT_EQ(cmd.shadowCasters.size(), 1u);
}

TEST_F(SceneTest, LightsOutOfViewOrWithNoCullingMaskLightNothing) {
  // Of the three lights only this one counts. The spot at z -40 with range 3 reaches no further
  // than z -37, still behind the camera, and the last light is in view but its mask selects no
  // layer.
  AddLight(LightType::Point, {0, 0, 10})->range = 3;
  AddLight(LightType::Spot, {0, 0, -40})->range = 3;
  AddLight(LightType::Point, {2, 0, 10})->cullingMask = 0;
  EXPECT_EQ(Drawn().lights.size(), 1u);
}

TEST_F(SceneTest, AProjectorReachesOnlyWhatLiesInItsVolume) {
  MeshRenderer* under = Box("Under", {0, 0, 10});
  MeshRenderer* aside = Box("Aside", {8, 0, 10});
  MeshRenderer* ignored = Box("Ignored", {0, 0, 12}, 3);
  auto* go = GameObject::Create("Projector");
  go->transform().SetPosition({0, 5, 10});
  go->transform().SetEulerAngles({90, 0, 0});  // looking down
  auto* projector = go->AddComponent<Projector>();
  // From a height of 5, a 30 degree cone is about 1.3 units wide to each side at ground level (5 *
  // tan 15). The box at x 0 lies inside it, the one at x 8 far outside.
  projector->fieldOfView = 30;
  projector->farClipPlane = 10;
  projector->ignoreLayers = 1 << 3;
  projector->material.Reset(std::make_shared<Material>("Projector/Light"));
  const CameraCommand& cmd = Drawn();
  ASSERT_EQ(cmd.projectors.size(), 1u);
  EXPECT_TRUE(Has(cmd.projectors[0].receivers, under));
  EXPECT_FALSE(Has(cmd.projectors[0].receivers, aside));
  EXPECT_FALSE(Has(cmd.projectors[0].receivers, ignored));
}

// Meshes sit in a spatial index filed by where they stood: moves of their own, of a
// parent, and a new mesh must each refile them before the next frame is built.
TEST_F(SceneTest, MovedRenderersAreCulledByTheirNewPlace) {
  MeshRenderer* box = Box("Box", {0, 0, 10});
  MeshRenderer* far = Box("Far", {500, 0, -400});  // another square of the index, unseen
  ASSERT_TRUE(Has(Drawn().opaque, box));
  ASSERT_FALSE(Has(Drawn().opaque, far));

  box->transform().SetPosition({0, 0, -30});  // behind the camera
  far->transform().SetPosition({0, 0, 20});
  const CameraCommand& moved = Drawn();
  EXPECT_FALSE(Has(moved.opaque, box));
  EXPECT_TRUE(Has(moved.opaque, far));

  // Through a parent, several squares away and back.
  GameObject* carrier = GameObject::Create("Carrier");
  // The carrier is still at the origin, so the box keeps its z of -30. Moving the carrier to z 40
  // then puts the box at z 10, in view, although its own transform was not touched.
  box->transform().SetParent(&carrier->transform());
  carrier->transform().SetPosition({0, 0, 40});
  EXPECT_TRUE(Has(Drawn().opaque, box));
  carrier->transform().SetPosition({-900, 0, 40});
  EXPECT_FALSE(Has(Drawn().opaque, box));

  // A mesh so large it reaches into view from where the object stands.
  auto wide = PrimitiveMesh::Get(PrimitiveType::Box)->Clone();
  // The object now stands at x -900, and bounds of 2000 units around it reach past x 0 into view.
  // The mesh is a clone because the built-in box is shared by the other boxes.
  wide->SetBounds({Vec3(0.f), Vec3(2000.f)});
  box->GetComponent<MeshFilter>()->SetMesh(wide);
  EXPECT_TRUE(Has(Drawn().opaque, box));

  // Disabled and enabled again where the camera looks.
  far->SetEnabled(false);
  // Moved while disabled: once enabled, it must be listed with this new matrix and not the one it
  // was last drawn with.
  far->transform().SetPosition({0, 0, 30});
  EXPECT_FALSE(Has(Drawn().opaque, far));
  far->SetEnabled(true);
  EXPECT_TRUE(Has(Drawn().opaque, far));
}

// Without a GPU the draws are listed only on request; renderers that moved meanwhile are
// culled by where they stand once they are.
TEST_F(SceneTest, AHeadlessFrameListsItsDrawsOnlyWhenAsked) {
  RenderSystem::Of().headlessDrawLists = false;
  AddLight(LightType::Point, {0, 0, 10})->range = 3;
  MeshRenderer* box = Box("Box", {0, 0, 10});
  MeshRenderer* far = Box("Far", {500, 0, -400});
  const CameraCommand& bare = Drawn();
  // The view and the visible lights are worked out even when no draws are listed.
  EXPECT_EQ(bare.view, camera->WorldToCameraMatrix());
  EXPECT_EQ(bare.lights.size(), 1u);
  EXPECT_TRUE(bare.opaque.empty());
  EXPECT_TRUE(bare.shadowCasters.empty());
  box->transform().SetPosition({0, 0, -30});
  far->transform().SetPosition({0, 0, 20});
  // One more frame passes with the lists still off, so the moves must be remembered beyond the
  // frame in which they happened.
  runtime().RunFrames(1);
  RenderSystem::Of().headlessDrawLists = true;
  const CameraCommand& listed = Drawn();
  EXPECT_FALSE(Has(listed.opaque, box));
  EXPECT_TRUE(Has(listed.opaque, far));
}

TEST_F(SceneTest, RendererBoundsFollowTheTransform) {
  MeshRenderer* box = Box("Box", {3, 0, 0});
  box->transform().SetLocalScale({2, 4, 2});
  // The built-in box has sides of 1, so its half sides of 0.5 scaled by 2, 4, 2 give extents of 1,
  // 2, 1.
  const Bounds b = box->GetBounds();
  EXPECT_EQ(b.center, Vec3(3, 0, 0));
  EXPECT_EQ(b.extents, Vec3(1, 2, 1));
}

TEST_F(SceneTest, DeformingOneObjectsMeshLeavesTheSharedMeshAlone) {
  MeshRenderer* a = Box("A", {0, 0, 10});
  MeshRenderer* b = Box("B", {2, 0, 10});
  // The first call gives this filter a copy of the shared mesh, and later calls return that same
  // copy. Edits through it therefore reach neither the other box nor the built-in mesh.
  Mesh* own = a->GetComponent<MeshFilter>()->mesh();
  EXPECT_EQ(own, a->GetComponent<MeshFilter>()->mesh());  // copied once
  auto vertices = own->Vertices();
  for (auto& v : vertices) v.y -= 0.3f;
  own->SetVertices(vertices);
  own->RecalculateNormals();
  // The renderer's bounds come from those of its mesh, so the lowered vertices show up as a centre
  // at y -0.3 only once these are recalculated.
  own->RecalculateBounds();
  EXPECT_NE(b->GetComponent<MeshFilter>()->sharedMesh.Get(), own);
  EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Box)->GetBounds().center, Vec3(0.f));
  EXPECT_NEAR(a->GetBounds().center.y, -0.3f, 1e-5f);
  EXPECT_NEAR(b->GetBounds().center.y, 0.f, 1e-5f);
  // A shared mesh assigned after the copy is copied again before it is changed.
  auto shared = PrimitiveMesh::Build(PrimitiveType::Sphere);
  // Replacing the shared mesh retires the earlier copy. If mesh() handed out the new one directly,
  // the Clear below would empty it for everyone who uses it.
  a->GetComponent<MeshFilter>()->sharedMesh.Reset(shared);
  Mesh* again = a->GetComponent<MeshFilter>()->mesh();
  EXPECT_NE(again, shared.get());
  again->Clear();
  EXPECT_GT(shared->VertexCount(), 0);
}

TEST_F(SceneTest, ARenderersOwnMaterialIsCopiedOnceAndSharedOnesStay) {
  MeshRenderer* a = Box("A", {0, 0, 10});
  MeshRenderer* b = Box("B", {2, 0, 10});
  // Works like the mesh of a filter: the first call copies the shared material for this renderer
  // and later calls return the copy, so colouring it red leaves the other box white.
  Material* own = a->material();
  own->SetColor("_Color", Color::Red());
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(b->sharedMaterial(), material.get());
  EXPECT_EQ(material->color(), Color::White());
  a->SetSharedMaterial(material);
  Material* again = a->material();  // a new assignment gets its own copy again
  EXPECT_NE(again, material.get());
  again->SetColor("_Color", Color::Blue());
  EXPECT_EQ(material->color(), Color::White());
}

TEST_F(SceneTest, RenderersTakeTheLightmapTheirIndexNamesAndNoneOutOfRange) {
  auto night = std::make_shared<Texture>(4, 4, Color(0.1f, 0.1f, 0.3f, 1));
  auto nightDir = std::make_shared<Texture>(4, 4);
  // Entry 0 has both textures and entry 1 has none. With index 7 past the end and a box that keeps
  // the default index, there are three ways to have no lightmap, and all three boxes must still be
  // drawn.
  LightmapSettings::SetLightmaps({{night, nightDir}, {nullptr, nullptr}});
  MeshRenderer* baked = Box("Baked", {0, 0, 10});
  baked->lightmapIndex = 0;
  baked->lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0};
  MeshRenderer* empty = Box("Empty", {2, 0, 10});
  empty->lightmapIndex = 1;
  MeshRenderer* beyond = Box("Beyond", {-2, 0, 10});
  beyond->lightmapIndex = 7;
  MeshRenderer* plain = Box("Plain", {4, 0, 10});
  const CameraCommand& frame = Drawn();
  // Looks only at the matrix, which is enough because the four boxes stand at different x.
  auto lightmapOf = [&](const MeshRenderer* r) -> const DrawCommand* {
    for (const DrawCommand& d : frame.opaque)
      if (d.model == r->transform().LocalToWorldMatrix()) return &d;
    return nullptr;
  };
  ASSERT_NE(lightmapOf(baked), nullptr);
  EXPECT_EQ(lightmapOf(baked)->lightmap, night.get());
  EXPECT_EQ(lightmapOf(baked)->lightmapDir, nightDir.get());
  EXPECT_EQ(lightmapOf(baked)->lightmapScaleOffset, Vec4(0.5f, 0.5f, 0.25f, 0));
  for (const MeshRenderer* r : {empty, beyond, plain}) {
    ASSERT_NE(lightmapOf(r), nullptr);
    EXPECT_EQ(lightmapOf(r)->lightmap, nullptr) << r->gameObject().Name();
  }
}

TEST(RenderState, ALaterRunStartsFromTheDefaultLightingAndQuality) {
  {
    // The block ends this run before the second one starts, so any setting that outlived its run
    // would show in the checks below.
    Runtime first;
    RenderSettings::Current().fog = true;
    RenderSettings::Current().ambientLight = Color::Red();
    LightmapSettings::SetLightmaps({{std::make_shared<Texture>(2, 2), nullptr}});
    QualitySettings::SetQualityLevel(0);
    RenderSystem::Of().invertCulling = true;
  }
  Runtime second;
  EXPECT_FALSE(RenderSettings::Current().fog);
  EXPECT_EQ(RenderSettings::Current().ambientLight, RenderSettings{}.ambientLight);
  EXPECT_TRUE(LightmapSettings::Lightmaps().empty());
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
  EXPECT_FALSE(RenderSystem::Of().invertCulling);
}

TEST(QualitySettings, FramePacingAndAntiAliasingAreKeptWithoutAWindowAndClamped) {
  struct Case {
    int vsync, frameRate, samples;
    int wantVsync, wantFrameRate, wantSamples;
  };
  // Vsync is held to 0 or 1, so 2 becomes 1 and -1 becomes 0. Frame rates of 0 and below become
  // -1. Sample counts drop to a supported one: 3 to 2, 16 to 8, and 1 to 0.
  for (const Case& c : {Case{0, 60, 0, 0, 60, 0}, Case{2, 0, 3, 1, -1, 2}, Case{-1, -5, 16, 0, -1, 8},
                        Case{1, 144, 1, 1, 144, 0}}) {
    QualitySettings::SetVSyncCount(c.vsync);
    QualitySettings::SetTargetFrameRate(c.frameRate);
    QualitySettings::SetAntiAliasing(c.samples);
    EXPECT_EQ(QualitySettings::VSyncCount(), c.wantVsync);
    EXPECT_EQ(QualitySettings::TargetFrameRate(), c.wantFrameRate);
    EXPECT_EQ(QualitySettings::AntiAliasing(), c.wantSamples);
  }
  // These settings are reached without a runtime, so the last case's frame rate of 144 would
  // otherwise stay set for tests that run later in the process.
  QualitySettings::SetVSyncCount(1);
  QualitySettings::SetTargetFrameRate(-1);
  QualitySettings::SetAntiAliasing(0);
}
