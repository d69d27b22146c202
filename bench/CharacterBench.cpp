// The on-foot player's whole frame while it walks on open ground: the input facade, the
// controller's ground, wall and step tests, the orbit camera with its wall test, the
// animator with its IK pass and the foot placement, the HUD, and the physics step of its
// body (one 60 Hz frame; a 50 Hz step in five of six frames).
#include <benchmark/benchmark.h>

#include "character/controller/ThirdPersonController.h"
#include "engine/assets/Templates.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "game/GameSetup.h"

namespace {

using namespace engine;

void BM_PlayerCharacterFrame(benchmark::State& state) {
  Screen::SetResolution(1280, 720, false);
  Runtime runtime(RuntimeOptions{true, ""});
  game::GameSetup::Install(runtime);
  GameObject* ground = GameObject::Create("Ground");
  ground->SetLayer(8);
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {4000, 1, 4000};
  GameObject* prototype = Templates::Load("Characters/ThirdPersonPlayer");
  if (prototype == nullptr) {
    state.SkipWithError("no player template");
    return;
  }
  Instantiate(*prototype, {0, 0, -1500}, math::Identity());
  runtime.RunSeconds(1);
  auto* player = FindObjectOfType<game::ThirdPersonController>();
  runtime.GetSystem<InputSystem>().Push(InputEvent::Key(KeyCode::W, true));
  runtime.RunSeconds(1);
  for (auto _ : state) runtime.RunFrames(1);
  state.counters["walked_m"] = player ? player->transform().Position().z + 1500 : 0;
}
BENCHMARK(BM_PlayerCharacterFrame)->Unit(benchmark::kMillisecond);

}  // namespace
