// What a car's look costs: UpdateAll on a garage copy of a generated car with saved parts,
// colours and plate; and stepping the garage's picker to the next of its 25 cars with that
// car's look applied, as the picker does on every step.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/selection/CarSelectionV3.h"
#include "game/GameSetup.h"
#include "shell/save/DATA.h"

namespace {

constexpr float kFrame = 1.f / 60.f;  // s

// Saved options of car `car` touching every kind of change: parts, colours, plate, suspension.
void SaveLook(int car) {
  const std::string key = "CAR_" + std::to_string(car);
  game::DATA::SetInt(key + "_Ring", 5);
  game::DATA::SetInt(key + "_Spoiler", 3);
  game::DATA::SetInt(key + "_Hoods", 7);
  game::DATA::SetInt(key + "_Roofs", 2);
  game::DATA::SetInt(key + "_Egzoz", 4);
  game::DATA::SetInt(key + "_Decals", 6);
  game::DATA::SetInt(key + "_GhabPelakTXT", 2);
  game::DATA::SetInt(key + "_Pelak1", 4);
  game::DATA::SetBool(key + "_BodyColored", true);
  game::DATA::SetColor(key + "_BodyColor", {0.2f, 0.4f, 0.8f, 1});
  game::DATA::SetBool(key + "_RimColored", true);
  game::DATA::SetColor(key + "_RimColor", {0.9f, 0.7f, 0.1f, 1});
  game::DATA::SetBool(key + "_FrontSuspensionChanged", true);
  game::DATA::SetFloat(key + "_FrontSuspension", 0.4f);
}

void BM_UpdateAllOnACarCopy(benchmark::State& state) {
  engine::Runtime runtime;
  game::GameSetup::Install(runtime);
  runtime.Scenes().NewScene("Garage");
  const engine::GameObject* prototype = engine::Templates::Load("Cars/Car0");
  if (prototype == nullptr) {
    state.SkipWithError("no generated car");
    return;
  }
  SaveLook(0);
  auto* look = engine::Instantiate(*prototype->GetComponent<game::Customizeation_V3>(), {0, 0.5f, 0},
                                   engine::Quat(1, 0, 0, 0));
  runtime.Tick(kFrame);
  for (auto _ : state) look->UpdateAll(0);
}
BENCHMARK(BM_UpdateAllOnACarCopy)->Unit(benchmark::kMicrosecond);

void BM_ShowTheNextCarWithItsLook(benchmark::State& state) {
  engine::Runtime runtime;
  game::GameSetup::Install(runtime);
  runtime.Scenes().NewScene("Garage");
  engine::GameObject* holder = engine::GameObject::Create("CarSelection");
  holder->SetActive(false);
  auto* selection = holder->AddComponent<game::CarSelectionV3>();
  selection->spawnPosition = engine::GameObject::Create("SpawnPosition");
  for (int car = 0; car < 25; ++car) {
    const engine::GameObject* prototype = engine::Templates::Load("Cars/Car" + std::to_string(car));
    if (prototype == nullptr) {
      state.SkipWithError("no generated car");
      return;
    }
    selection->spawnableVehicles.emplace_back(prototype->GetComponent<game::Dravik_CarControllerV3>());
    SaveLook(car);
  }
  holder->SetActive(true);
  // Every copy shown once, so each look has started.
  for (int car = 0; car < 25; ++car) {
    selection->NextVehicle();
    runtime.Tick(kFrame);
  }
  for (auto _ : state) {
    selection->NextVehicle();
    selection->ShownCar()->GetComponent<game::Customizeation_V3>()->UpdateAll(selection->selectedIndex());
    state.PauseTiming();
    runtime.Tick(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowTheNextCarWithItsLook)->Unit(benchmark::kMillisecond);

}  // namespace
