// A shell's aftermath: a wall of 50 fragments blown loose and 20 lamp posts broken into their
// generated pieces, all falling and tumbling on the ground for the 3 s the pieces last.
// Reported per 50 Hz physics step (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSetup.h"
#include "vehicles/tankgun/Tormund_Fragments.h"
#include "vehicles/tankgun/Tormund_Projectile.h"
#include "world/props/DestroyCityObjects.h"

namespace {

using namespace engine;

constexpr int kFragments = 50;
constexpr int kProps = 20;
constexpr int kSteps = 150;  // the 3 s a broken prop lasts
// Seconds. 150 steps of 0.02 s make up the 3 s.
constexpr float kStep = 0.02f;

void BM_FragmentsAndBrokenProps(benchmark::State& state) {
  Runtime runtime(RuntimeOptions{true, ""});
  game::GameSetup::Install(runtime);
  GameObject* ground = GameObject::Create("Ground");
  // The box is 1 m thick, so its top lies at y = 0.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
  GameObject* lamp = Templates::Load("Props/City/LampPost");
  GameObject* shell = Templates::Load("Tank/Shell");
  if (lamp == nullptr || shell == nullptr) {
    state.SkipWithError("no prop or shell template");
    return;
  }
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<GameObject*> scene;
    for (int i = 0; i < kFragments; ++i) {
      GameObject* brick = GameObject::Create("Brick");
      brick->SetLayer(11);
      // Ten columns by five rows, with 2 cm between neighbours. Brick 23 is in column 3, row 2: x
      // = 0.66 * 3 - 3 = -1.02 and y = 0.2 + 0.8 = 1. The lowest row starts 1 cm above the ground.
      brick->transform().SetPosition({0.66f * static_cast<float>(i % 10) - 3, 0.2f + 0.4f * static_cast<float>(i / 10), 10});
      brick->AddComponent<BoxCollider>()->size = {0.64f, 0.38f, 0.4f};
      brick->AddComponent<Rigidbody>()->mass = 25;
      brick->AddComponent<game::Tormund_Fragments>();
      scene.push_back(brick);
    }
    std::vector<game::DestroyCityObjects*> props;
    for (int i = 0; i < kProps; ++i) {
      GameObject* copy =
          Instantiate(*lamp, {-20.f + 2.f * static_cast<float>(i), 0, 20}, Quat(1, 0, 0, 0));
      props.push_back(copy->GetComponent<game::DestroyCityObjects>());
    }
    // One untimed frame between creating the objects and breaking them keeps their first-frame
    // work out of the result.
    runtime.RunFrames(1, kStep);
    // The shell goes off where it is placed, without flying: 0.4 m in front of the wall, whose
    // near face is at z = 9.8. This call and the breaking of the props are untimed too; only the
    // steps that follow are measured.
    Instantiate(*shell, {0, 1, 9.4f}, Quat(1, 0, 0, 0))->GetComponent<game::Tormund_Projectile>()->Explode();
    for (auto* prop : props) prop->DestroyWithBulletTank();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) runtime.RunFrames(1, kStep);
    steps += kSteps;
    state.PauseTiming();
    for (GameObject* o : scene) Destroy(o);
    // Runs a frame after the Destroy calls, outside the timing, so the next iteration does not
    // start among the old bricks.
    runtime.RunFrames(1, kStep);
    state.ResumeTiming();
  }
  // Rate and invert together give time divided by steps, in seconds. Five iterations make 750
  // steps, so 0.6 s of measured time would read as 0.8 ms a step.
  state.counters["per_step"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FragmentsAndBrokenProps)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
