// Navigation on the city: baking its mesh from the loaded map, planning paths on the
// shipped mesh, and one crowd step of 100 walking agents.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRoots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "game/GameSetup.h"

namespace {

using namespace engine;

// The city loaded once for every benchmark, with its lanes' middle points.
struct City {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "navigation-bench";
  std::unique_ptr<Runtime> runtime;
  std::vector<Vec3> lanes;

  City() {
    std::filesystem::create_directories(data);
    runtime = std::make_unique<Runtime>(RuntimeOptions{true, data.string()});
    game::GameSetup::Install(*runtime);
    runtime->Scenes().LoadScene("City_v2");
    runtime->RunFrames(1);
    std::ifstream in(AssetRoots::GeneratedFolder() / "layouts" / "City_v2.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json layout = nlohmann::json::parse(text.str());
    auto point = [](const nlohmann::json& p) { return Vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>()); };
    for (const auto& lane : layout["lanes"]) lanes.push_back((point(lane["start"]) + point(lane["end"])) * 0.5f);
  }
  ~City() {
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  NavMeshSurface* Surface() const {
    for (const auto& object : runtime->ActiveScene().Objects())
      if (auto* s = object->GetComponent<NavMeshSurface>()) return s;
    return nullptr;
  }
};

City& TheCity() {
  static City city;
  return city;
}

// The whole bake of the map, from its colliders and layout; the argument is the thread count.
void BM_BakeCity(benchmark::State& state) {
  NavMeshSurface* surface = TheCity().Surface();
  surface->settings.threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::string error;
    auto data = surface->Bake(error);
    if (!data) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(data);
  }
  surface->settings.threads = 0;
}
BENCHMARK(BM_BakeCity)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Loading the shipped mesh file.
void BM_LoadCityMesh(benchmark::State& state) {
  TheCity();
  const auto file = NavMeshSurface::BakedFile("City_v2");
  for (auto _ : state) {
    std::string error;
    auto data = NavMeshData::Load(file, error);
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_LoadCityMesh)->Unit(benchmark::kMillisecond);

// 1,000 car paths to points within 150 m, as a police car plans to the player or a random
// target; the argument is the greatest straight distance between the ends (m).
void BM_PathQueries(benchmark::State& state) {
  City& city = TheCity();
  const float reach = static_cast<float>(state.range(0));
  std::mt19937 random(3);
  std::uniform_int_distribution<size_t> pick(0, city.lanes.size() - 1);
  std::vector<std::pair<Vec3, Vec3>> pairs;
  while (pairs.size() < 1000) {
    const Vec3 a = city.lanes[pick(random)], b = city.lanes[pick(random)];
    if (glm::distance(a, b) <= reach) pairs.emplace_back(a, b);
  }
  const int cars = (1 << NavMesh::GetAreaFromName("Road")) | (1 << NavMesh::GetAreaFromName("Crossing"));
  NavMeshPath path;
  for (auto _ : state)
    for (const auto& [a, b] : pairs) benchmark::DoNotOptimize(NavMesh::CalculatePath(a, b, cars, path));
}
BENCHMARK(BM_PathQueries)->Arg(150)->Arg(3000)->Unit(benchmark::kMillisecond);

// One crowd step of 100 people walking to points up to 100 m away.
void BM_Crowd100(benchmark::State& state) {
  City& city = TheCity();
  std::mt19937 random(5);
  std::uniform_int_distribution<size_t> pick(0, city.lanes.size() - 1);
  const int people = ~(1 << NavMesh::GetAreaFromName("Road"));
  std::vector<GameObject*> walkers;
  while (walkers.size() < 100) {
    NavMeshHit start;
    if (!NavMesh::SamplePosition(city.lanes[pick(random)], start, 20, people)) continue;
    Vec3 goal;
    if (!NavMesh::RandomPoint(start.position, 100, people, goal)) continue;
    GameObject* go = GameObject::Create("Walker");
    go->transform().SetPosition(start.position);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->areaMask = people;
    agent->SetDestination(goal);
    walkers.push_back(go);
  }
  city.runtime->RunFrames(10);
  NavSystem& nav = city.runtime->GetSystem<NavSystem>();
  for (auto _ : state) nav.Animate();
  for (GameObject* go : walkers) Runtime::Current().Destroy(go);
  city.runtime->RunFrames(1);
}
BENCHMARK(BM_Crowd100)->Unit(benchmark::kMicrosecond);

}  // namespace
