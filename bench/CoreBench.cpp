// Per-frame dispatch cost of many components, finds by tag, and template copies.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

class Spinner : public engine::Component {
  ENGINE_COMPONENT(Spinner)

 public:
  float speed = 90.f;  // degrees per second
  float angle = 0.f;
  engine::Ref<engine::GameObject> link;
  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, speed);
    FIELD(v, link);
  }
  void Update() override { angle += speed * 0.016f; }
};

// One Update call per component; the figure is per component call.
void BM_UpdateDispatch(benchmark::State& state) {
  engine::Runtime runtime;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("S")->AddComponent<Spinner>();
  runtime.Tick(0.f);
  for (auto _ : state) runtime.Callbacks().UpdatePass();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

// A component that overrides no per-frame phase, as most scene components are (renderers,
// colliders, markers).
class Marker : public engine::Component {
  ENGINE_COMPONENT(Marker)
};

// 10,000 components of which one in ten overrides Update; the figure is per pass.
void BM_UpdatePassMostlyIdle(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < 10000; ++i) {
    engine::GameObject* o = engine::GameObject::Create("S");
    if (i % 10 == 0) {
      o->AddComponent<Spinner>();
    } else {
      o->AddComponent<Marker>();
    }
  }
  runtime.Tick(0.f);
  for (auto _ : state) runtime.Callbacks().UpdatePass();
}
BENCHMARK(BM_UpdatePassMostlyIdle)->Unit(benchmark::kMicrosecond);

// 20 finds by tag in a scene of 10,000 objects, each tag held by one object near the end
// of the creation order; one inactive holder is skipped for an active one.
void BM_TwentyFindsByTagIn10kObjects(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<std::string> tags;
  for (int i = 0; i < 20; ++i) tags.push_back("Tag" + std::to_string(i));
  for (int i = 0; i < 10000; ++i) engine::GameObject::Create("Building")->AddComponent<Marker>();
  engine::GameObject* hidden = engine::GameObject::Create("Hidden");
  hidden->SetTag(tags[0]);
  hidden->SetActive(false);
  for (const auto& tag : tags) engine::GameObject::Create("Holder")->SetTag(tag);
  runtime.Tick(0.f);
  for (auto _ : state) {
    for (const auto& tag : tags) benchmark::DoNotOptimize(engine::GameObject::FindWithTag(tag));
  }
}
BENCHMARK(BM_TwentyFindsByTagIn10kObjects)->Unit(benchmark::kMicrosecond);

// A whole frame with no fixed step, to show the fixed cost around the passes.
void BM_FrameWith10kComponents(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < 10000; ++i) engine::GameObject::Create("S")->AddComponent<Spinner>();
  runtime.Tick(0.f);
  for (auto _ : state) runtime.Tick(0.f);
}
BENCHMARK(BM_FrameWith10kComponents);

void BM_CopyTemplate50Objects(benchmark::State& state) {
  engine::Runtime runtime;
  engine::Scene& store = runtime.TemplateStore();
  engine::GameObject* root = store.CreateObject("Car");
  engine::GameObject* parent = root;
  for (int i = 1; i < 50; ++i) {
    engine::GameObject* child = store.CreateObject("Part", i % 5 == 0 ? root : parent);
    auto* s = child->AddComponent<Spinner>();
    s->link = root;
    parent = child;
  }
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(*root, engine::Vec3(0), engine::math::Identity());
    benchmark::DoNotOptimize(copy);
    runtime.Destroy(copy);
  }
}
BENCHMARK(BM_CopyTemplate50Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
