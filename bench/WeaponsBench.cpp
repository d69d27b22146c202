// Two hundred bullets in flight: each frame the bullets that struck are replaced by new
// shots (the aim ray cast into a row of walls and a bullet from the real template aimed at
// what it found), and every bullet steps toward its point, strikes, calls the wall's
// receivers and leaves its impact and hole. One 60 Hz frame, a 50 Hz step in five of six.
#include <benchmark/benchmark.h>

#include <vector>

#include "character/combat/Bullet.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/GameSetup.h"

namespace {

using namespace engine;

void BM_BulletsInFlight(benchmark::State& state) {
  const int inFlight = static_cast<int>(state.range(0));
  Runtime runtime(RuntimeOptions{true, ""});
  game::GameSetup::Install(runtime);
  for (int i = 0; i < 20; ++i) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({-95.f + 10.f * static_cast<float>(i), 5, 120});
    wall->AddComponent<BoxCollider>()->size = {9, 10, 1};
  }
  GameObject* prototype = Templates::Load("Weapons/Bullet");
  if (prototype == nullptr) {
    state.SkipWithError("no bullet template");
    return;
  }
  const Vec3 muzzle(0, 5, 0);
  int64_t shots = 0;
  std::vector<Ref<game::Bullet>> flying;
  const auto topUp = [&] {
    std::erase_if(flying, [](const Ref<game::Bullet>& b) { return !b; });
    for (int i = static_cast<int>(flying.size()); i < inFlight; ++i) {
      const Vec3 direction = math::Normalized(Vec3(Random::Range(-0.6f, 0.6f), Random::Range(-0.03f, 0.03f), 1));
      RaycastHit hit;
      if (!Physics::Raycast(muzzle, direction, hit, 500)) continue;
      GameObject* copy = Instantiate(*prototype, muzzle, math::LookRotation(direction));
      auto* bullet = copy->GetComponent<game::Bullet>();
      bullet->Aim(hit.point, hit.normal);
      flying.emplace_back(bullet);
      ++shots;
    }
  };
  for (int i = 0; i < 60; ++i) {
    topUp();
    runtime.RunFrames(1);
  }
  shots = 0;
  for (auto _ : state) {
    topUp();
    runtime.RunFrames(1);
  }
  state.counters["shots_per_frame"] = benchmark::Counter(static_cast<double>(shots) / static_cast<double>(state.iterations()));
}
// 0: the frame without bullets, for comparison.
BENCHMARK(BM_BulletsInFlight)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
