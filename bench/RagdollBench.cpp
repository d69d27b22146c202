// 30 generated humanoids lying limp under their ragdoll controllers: one 50 Hz frame (one
// physics step with their 330 bones, the controllers' ground and facing rays) while the
// bodies tumble. Every two seconds the bodies are tossed again, outside the timing, so
// that they never come to rest and sleep. The second case times them once they lie still,
// as dead bodies waiting for the map to reload do.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "character/ragdoll/AdvancedRagdollController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSetup.h"

namespace {

using namespace engine;

constexpr int kRagdolls = 30;

struct Scene {
  Runtime runtime;
  std::vector<game::AdvancedRagdollController*> ragdolls;
};

// The ground, the characters and their controllers, already limp.
std::unique_ptr<Scene> LimpRagdolls() {
  auto scene = std::make_unique<Scene>();
  Runtime& runtime = scene->runtime;
  std::vector<game::AdvancedRagdollController*>& ragdolls = scene->ragdolls;
  game::GameSetup::Install(runtime);
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {60, 1, 60};
  GameObject* prototype = Templates::Load("Characters/Humanoid0");
  for (int i = 0; i < kRagdolls; ++i) {
    GameObject* c = Instantiate(*prototype, {static_cast<float>(i % 6) * 3 - 7.5f, 0, static_cast<float>(i / 6) * 3 - 6}, math::Euler(0, 37.f * i, 0));
    auto* body = c->AddComponent<Rigidbody>();
    body->mass = 70;
    body->constraints = FreezeRotation;
    auto* capsule = c->AddComponent<CapsuleCollider>();
    capsule->center = {0, 0.9f, 0};
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    ragdolls.push_back(c->AddComponent<game::AdvancedRagdollController>());
  }
  runtime.RunFrames(2, 0.02f);
  for (auto* r : ragdolls) {
    r->TimeToGetUp = 900;
    r->State = game::AdvancedRagdollController::Ragdolled;
  }
  return scene;
}

void BM_Ragdolls30FixedStep(benchmark::State& state) {
  const std::unique_ptr<Scene> scene = LimpRagdolls();
  Runtime& runtime = scene->runtime;
  const std::vector<game::AdvancedRagdollController*>& ragdolls = scene->ragdolls;
  const auto toss = [&] {
    int i = 0;
    for (auto* r : ragdolls) {
      Animator* a = r->GetComponent<Animator>();
      if (Rigidbody* hips = a->GetComponent<Ragdoll>()->BodyOf(HumanBodyBones::Hips)) {
        hips->SetVelocity({0, 4.f + static_cast<float>(i % 3), 0});
        hips->SetAngularVelocity({1.f + static_cast<float>(i % 4), 0, 0.5f});
        hips->WakeUp();
      }
      ++i;
    }
  };
  runtime.RunFrames(1, 0.02f);
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 100 == 0) {
      state.PauseTiming();
      toss();
      state.ResumeTiming();
    }
    runtime.RunFrames(1, 0.02f);
  }
  state.counters["bodies"] = static_cast<double>(kRagdolls * ragdolls.front()->GetComponent<Ragdoll>()->Bodies().size());
}
BENCHMARK(BM_Ragdolls30FixedStep)->Unit(benchmark::kMillisecond);

void BM_Ragdolls30LyingStill(benchmark::State& state) {
  const std::unique_ptr<Scene> scene = LimpRagdolls();
  Runtime& runtime = scene->runtime;
  runtime.RunFrames(400, 0.02f);
  for (auto _ : state) runtime.RunFrames(1, 0.02f);
  // Limbs rocking on the ground keep most bodies from ever sleeping.
  int asleep = 0;
  for (auto* r : scene->ragdolls)
    for (Rigidbody* b : r->GetComponent<Ragdoll>()->Bodies()) asleep += b->IsSleeping() ? 1 : 0;
  state.counters["asleep"] = asleep;
}
BENCHMARK(BM_Ragdolls30LyingStill)->Unit(benchmark::kMillisecond);

}  // namespace
