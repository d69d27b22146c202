// A living City_v2, headless: one frame (every system but drawing, physics included) with
// the player's car and, around it, the traffic's cars and pedestrians and a chase's police
// cars and policemen, at the population the city keeps (25 cars, 30 people, 5 police cars,
// 4 policemen; goal under 2 ms on one core) and at twice and four times that, spread over
// as much more ground so that the streets are as full. The counters give how many were out
// while it was measured.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/assets/Templates.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/traffic/TrafficNetwork.h"
#include "engine/traffic/TrafficSpawner.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/hud/Dravik_MobileButtons.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kCars = 25;
constexpr int kPeople = 30;
constexpr float kSpawnDistance = 200.f;  // m, the middle of the traffic settings' distances
constexpr int kPoliceCars = 5;
constexpr int kPolicemen = 4;

void PlaceRigAndHud(engine::Scene&) {
  if (engine::FindObjectOfType<game::Dravik_Camera>() == nullptr)
    engine::Instantiate(*engine::Templates::Load("Dravik/DravikMainCamera"));
  if (engine::FindObjectOfType<game::Dravik_MobileButtons>(true) == nullptr)
    engine::Instantiate(*engine::Templates::Load("Dravik/DravikCanvas"));
}

float Flat(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// `count` copies of `name` at points picked in turn from `points`, those between `nearest`
// and `farthest` m from `centre` and `spacing` m from each other; returns how many it made.
int Place(const std::string& name, const std::vector<std::pair<engine::Vec3, engine::Vec3>>& points, const engine::Vec3& centre,
          float nearest, float farthest, float spacing, int count) {
  engine::GameObject* original = engine::Templates::Load(name);
  if (original == nullptr) return 0;
  std::vector<engine::Vec3> placed;
  for (const auto& [at, heading] : points) {
    if (static_cast<int>(placed.size()) == count) break;
    const float d = Flat(at, centre);
    if (d < nearest || d > farthest) continue;
    bool free = true;
    for (const engine::Vec3& q : placed) free = free && Flat(q, at) >= spacing;
    if (!free) continue;
    engine::GameObject* made = engine::Instantiate(*original, at + engine::Vec3(0, 0.5f, 0), engine::math::LookRotation(heading));
    if (made == nullptr) continue;
    made->SetActive(true);
    placed.push_back(at);
  }
  return static_cast<int>(placed.size());
}

// range(0): the population as a multiple of the city's own.
void BM_WorldFrame(benchmark::State& state) {
  BenchGame game;
  engine::Screen::SetResolution(1920, 1080, false);
  engine::Runtime& runtime = game.runtime();
  const auto placed = runtime.Scenes().sceneLoaded.Subscribe(PlaceRigAndHud);
  if (!runtime.Scenes().LoadScene("City_v2")) {
    state.SkipWithError("City_v2 does not load");
    return;
  }
  const auto player = [] { return game::Dravik_SceneManager::Instance()->activePlayerVehicle.Get(); };
  for (int i = 0; i < 120 && player() == nullptr; ++i) runtime.RunFrames(1, kFrame);
  runtime.Scenes().sceneLoaded.Unsubscribe(placed);
  engine::GameObject* holder = engine::GameObject::Find("TrafficSpawner");
  auto* spawner = holder ? holder->GetComponent<engine::TrafficSpawner>() : nullptr;
  if (player() == nullptr || spawner == nullptr) {
    state.SkipWithError("City_v2 has no player car or no traffic");
    return;
  }
  const int times = static_cast<int>(state.range(0));
  runtime.RunFrames(2, kFrame);  // the saved settings have set the spawner up
  spawner->amount = kCars * times;
  spawner->pedestrianAmount = kPeople * times;
  spawner->MaxDistance = kSpawnDistance * std::sqrt(static_cast<float>(times));
  runtime.RunSeconds(20.f, kFrame);  // the traffic has come out and settled
  // The chase's police, on the lanes and sidewalks round the player as they come to it:
  // cars far enough out that they are still on their way while the frames are measured, and
  // all inside the distance at which police left behind give up.
  const engine::TrafficNetwork* network = runtime.Registered().First<engine::TrafficNetwork>();
  const engine::Vec3 centre = player()->transform().Position();
  const engine::LaneGraph& graph = network->Graph();
  std::vector<std::pair<engine::Vec3, engine::Vec3>> lanePoints, walkPoints;
  for (const engine::TrafficLane& lane : graph.lanes)
    for (float along = 10.f; along < lane.stopAt - 10.f; along += 20.f)
      lanePoints.emplace_back(lane.path.PointAt(along), lane.path.DirectionAt(along));
  for (const engine::WalkEdge& edge : graph.walkEdges) {
    const engine::Vec3 a = graph.walkNodes[static_cast<size_t>(edge.a)].position;
    const engine::Vec3 b = graph.walkNodes[static_cast<size_t>(edge.b)].position;
    const float length = engine::math::Distance(a, b);
    for (float along = 5.f; !edge.crossing && along < length - 5.f; along += 10.f) {
      const engine::Vec3 at = a + (b - a) * (along / length);
      walkPoints.emplace_back(at, engine::Vec3(centre.x - at.x, 0, centre.z - at.z));
    }
  }
  const int policeCars = Place("Cars/Police", lanePoints, centre, 80.f, 140.f, 20.f, kPoliceCars * times);
  const int policemen = Place("Characters/Policeman", walkPoints, centre, 40.f, 140.f, 5.f, kPolicemen * times);
  runtime.RunSeconds(1.f, kFrame);
  for (auto _ : state) runtime.Tick(kFrame);
  state.counters["cars"] = spawner->ActiveCars();
  state.counters["pedestrians"] = spawner->ActivePedestrians();
  state.counters["police_cars"] = policeCars;
  state.counters["policemen"] = policemen;
}
BENCHMARK(BM_WorldFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
