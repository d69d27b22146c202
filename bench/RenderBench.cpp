// CPU cost of drawing a city-sized scene: 2,000 objects, the sun with shadows and 8
// point and spot lights. BuildFrame is the scene walk (culling, sorting, light choice)
// that headless runs do too; DrawFrame adds issuing it to OpenGL and needs a display
// (it is skipped without one). Figures are CPU time of the calling thread per frame.
// With a software driver (Mesa's llvmpipe) that thread also shades every vertex, so the
// second argument 1 swaps every shape for a single triangle: what remains is the cost
// per draw (ours and the driver's state work), the part a GPU does not take over.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Window.h"

namespace {

using namespace engine;

constexpr int kObjects = 2000;
constexpr int kLights = 8;

// A 50 x 40 grid of boxes, spheres and cylinders 4 m apart, in 12 materials, seen from
// above one edge so that most of it is in view; lights spread over the near half.
void BuildCity(bool tiny = false) {
  std::vector<std::shared_ptr<Material>> materials;
  for (int i = 0; i < 12; ++i) {
    auto m = std::make_shared<Material>("Standard");
    m->SetColor({0.3f + 0.05f * static_cast<float>(i), 0.5f, 0.7f - 0.04f * static_cast<float>(i), 1});
    materials.push_back(std::move(m));
  }
  const PrimitiveType shapes[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder};
  auto triangle = std::make_shared<Mesh>();
  triangle->SetVertices({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  triangle->SetTriangles({0, 1, 2});
  triangle->RecalculateNormals();
  triangle->RecalculateBounds();
  for (int i = 0; i < kObjects; ++i) {
    auto* go = GameObject::Create("Block " + std::to_string(i));
    go->transform().SetPosition({static_cast<float>(i % 50) * 4.f - 100.f, 1.f, static_cast<float>(i / 50) * 4.f});
    go->transform().SetLocalScale({2, 1.f + static_cast<float>(i % 7), 2});
    go->AddComponent<MeshFilter>()->sharedMesh.Reset(tiny ? triangle : PrimitiveMesh::Get(shapes[i % 3]));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[static_cast<size_t>(i % 12)]);
  }
  auto* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, 30, 0});
  auto* sunLight = sun->AddComponent<Light>();
  sunLight->type = LightType::Directional;
  sunLight->shadows = LightShadows::Hard;
  for (int i = 0; i < kLights; ++i) {
    auto* go = GameObject::Create("Lamp " + std::to_string(i));
    go->transform().SetPosition({static_cast<float>(i) * 20.f - 70.f, 6.f, 10.f + static_cast<float>(i % 4) * 15.f});
    go->transform().SetEulerAngles({90, 0, 0});
    auto* l = go->AddComponent<Light>();
    l->type = i % 2 == 0 ? LightType::Point : LightType::Spot;
    l->range = 25;
    l->spotAngle = 60;
  }
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 30, -30});
  cam->transform().LookAt(Vec3(0, 0, 60));
  cam->AddComponent<Camera>()->farClipPlane = 500;
}

void BM_BuildFrame2000Objects8Lights(benchmark::State& state) {
  Runtime runtime;
  QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
  BuildCity();
  runtime.RunFrames(1);
  RenderSystem& render = RenderSystem::Of();
  size_t drawn = 0;
  for (auto _ : state) {
    RenderFrame frame = render.BuildFrame();
    drawn = frame.cameras[0].opaque.size();
    benchmark::DoNotOptimize(frame);
  }
  state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_BuildFrame2000Objects8Lights)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_DrawFrame2000Objects8Lights(benchmark::State& state) {
  WindowSettings settings;
  settings.title = "render bench";
  settings.vsync = false;
  auto window = Window::Open(settings);
  if (!window) {
    state.SkipWithError("no display or no OpenGL 3.3 context");
    return;
  }
  {
    Runtime runtime;
    QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
    BuildCity(state.range(1) != 0);
    RenderSystem& render = RenderSystem::Of();
    if (!render.UseGpu()) {
      state.SkipWithError("the shaders do not build");
      return;
    }
    runtime.RunFrames(2);
    for (auto _ : state) {
      render.Render();
      state.PauseTiming();
      glFinish();  // keep the driver's queue from growing across iterations
      state.ResumeTiming();
    }
    state.counters["draw calls"] = render.LastDrawCalls();
  }
}
BENCHMARK(BM_DrawFrame2000Objects8Lights)
    ->ArgsProduct({{0, 3, 5}, {0, 1}})
    ->ArgNames({"quality", "tiny"})
    ->Unit(benchmark::kMillisecond);

// 100 generated characters (chargen's skinned body, 23 bones each) in a 10 x 10 crowd,
// every bone turning each frame so every skin's bone matrices are rebuilt and uploaded:
// the CPU cost of skinned drawing; the skinning itself runs in the vertex shader.
void BM_DrawSkinned100Characters(benchmark::State& state) {
  WindowSettings settings;
  settings.title = "render bench";
  settings.vsync = false;
  auto window = Window::Open(settings);
  if (!window) {
    state.SkipWithError("no display or no OpenGL 3.3 context");
    return;
  }
  {
    Runtime runtime;
    RenderAssets::Register();
    auto body = Assets::Load<Mesh>("Characters/Body0");
    if (!body) {
      state.SkipWithError("the generated characters are missing (build the chargen target)");
      return;
    }
    RenderSystem& render = RenderSystem::Of();
    if (!render.UseGpu()) {
      state.SkipWithError("the shaders do not build");
      return;
    }
    auto material = std::make_shared<Material>("Standard");
    std::vector<GameObject*> bones;
    for (int i = 0; i < 100; ++i) {
      auto* character = GameObject::Create("Character " + std::to_string(i));
      character->transform().SetPosition({static_cast<float>(i % 10) * 1.5f - 7.f, 0, static_cast<float>(i / 10) * 1.5f});
      auto* r = character->AddComponent<SkinnedMeshRenderer>();
      r->sharedMesh = body;
      r->SetSharedMaterial(material);
      // Each bone where its bind pose puts it (the inverse of a pure translation).
      for (const Mat4& bind : body->BindPoses()) {
        auto* bone = GameObject::Create("Bone");
        bone->transform().SetParent(&character->transform(), false);
        bone->transform().SetLocalPosition(-Vec3(bind[3]));
        r->bones.emplace_back(bone);
        bones.push_back(bone);
      }
    }
    auto* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>()->type = LightType::Directional;
    auto* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 4, -10});
    cam->transform().LookAt(Vec3(0, 1, 6));
    cam->AddComponent<Camera>();
    runtime.RunFrames(2);
    float angle = 0;
    for (auto _ : state) {
      angle += 1.f;
      for (GameObject* b : bones) b->transform().SetLocalRotation(math::Euler(0, angle, 0));
      render.Render();
      state.PauseTiming();
      glFinish();
      state.ResumeTiming();
    }
    state.counters["draw calls"] = render.LastDrawCalls();
  }
}
BENCHMARK(BM_DrawSkinned100Characters)->Unit(benchmark::kMillisecond);

// Culling a large map: 20,000 boxes 10 m apart over 2 km x 1 km, seen by a street-level
// camera that reaches 300 m, no lights or shadows (goal under 0.5 ms). One box in fifty
// moves every frame, so the spatial index pays for keeping up with moving renderers.
void BM_Cull20000Renderers(benchmark::State& state) {
  Runtime runtime;
  auto material = std::make_shared<Material>("Standard");
  std::vector<Transform*> moving;
  for (int i = 0; i < 20000; ++i) {
    auto* go = GameObject::Create("Box");
    go->transform().SetPosition({static_cast<float>(i % 200) * 10.f - 1000.f, 1.f, static_cast<float>(i / 200) * 10.f});
    go->AddComponent<MeshFilter>()->sharedMesh.Reset(PrimitiveMesh::Get(PrimitiveType::Box));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    if (i % 50 == 0) moving.push_back(&go->transform());
  }
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 2, 200});
  cam->transform().LookAt(Vec3(0, 2, 600));
  cam->AddComponent<Camera>()->farClipPlane = 300;
  runtime.RunFrames(1);
  RenderSystem& render = RenderSystem::Of();
  size_t drawn = 0;
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 0 ? -0.5f : 0.5f;
    for (Transform* t : moving) t->Translate({offset, 0, 0}, Space::World);
    RenderFrame frame = render.BuildFrame();
    drawn = frame.cameras[0].opaque.size();
    benchmark::DoNotOptimize(frame);
  }
  state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_Cull20000Renderers)->Unit(benchmark::kMicrosecond);

}  // namespace
