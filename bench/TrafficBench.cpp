// One fixed step of the city's traffic decisions: 200 car walkers and 100 pedestrian
// walkers on the city's lane graph. The cars move by a plain bicycle model in their update
// callbacks, so no physics is counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/assets/AssetRoots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/traffic/CarWalker.h"
#include "engine/traffic/PedestrianMover.h"
#include "engine/traffic/PedestrianWalker.h"
#include "engine/traffic/TrafficNetwork.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;  // s

// A car without a body: speed from the pedals, heading from the steering.
struct PlainCar {
  GameObject* object = nullptr;
  float speed = 0;
  void Drive(float steering, float brake, float throttle) {
    speed = std::max(0.f, speed + (throttle * 3.f - brake * 6.f) * kStep);
    Transform& t = object->transform();
    const float yaw = t.EulerAngles().y + steering * 35.f * speed * kStep / 2.6f;
    const Quat rotation = math::Euler(0, yaw, 0);
    t.SetPositionAndRotation(t.Position() + rotation * Vec3(0, 0, speed * kStep), rotation);
  }
};

void BM_TrafficStep(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "traffic-bench";
  std::filesystem::create_directories(data);
  {
    Runtime runtime(RuntimeOptions{true, data.string()});
    LaneGraph graph;
    std::string error;
    if (!graph.Read(AssetRoots::GeneratedFolder() / "layouts" / "City_v2.json", error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    GameObject* map = GameObject::Create("Traffic");
    auto* network = map->AddComponent<TrafficNetwork>();
    network->SetGraph(std::move(graph));
    const LaneGraph& g = network->Graph();
    std::mt19937 random(3);
    auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    // Cars on the lanes within 600 m of the centre, people on the sidewalks around them.
    std::vector<std::unique_ptr<PlainCar>> cars;
    while (cars.size() < 200) {
      const TrafficLane& lane = g.lanes[pick(g.lanes.size())];
      const float along = std::uniform_real_distribution<float>(10.f, std::max(10.f, lane.stopAt - 10.f))(random);
      const Vec3 p = lane.path.PointAt(along);
      if (math::Magnitude(p) > 600 || !network->IsFree(p, 8)) continue;
      auto car = std::make_unique<PlainCar>();
      car->object = GameObject::Create("Car");
      car->object->transform().SetPositionAndRotation(p, math::LookRotation(lane.path.DirectionAt(0)));
      auto* walker = car->object->AddComponent<CarWalker>();
      walker->SetUpdateCallback([c = car.get()](float s, float b, float t, bool) { c->Drive(s, b, t); });
      cars.push_back(std::move(car));
      runtime.RunFrames(1, kStep);  // files it, so the next one sees it
    }
    for (int i = 0; i < 100; ++i) {
      const WalkEdge& e = g.walkEdges[pick(g.walkEdges.size())];
      const Vec3 a = g.walkNodes[static_cast<size_t>(e.a)].position, b = g.walkNodes[static_cast<size_t>(e.b)].position;
      if (e.crossing || math::Magnitude(a) > 600) {
        --i;
        continue;
      }
      GameObject* person = GameObject::Create("Person");
      person->transform().SetPositionAndRotation((a + b) * 0.5f, math::LookRotation(b - a));
      person->AddComponent<PedestrianWalker>();
      person->AddComponent<PedestrianMover>();
    }
    runtime.RunSeconds(5, kStep);
    for (auto _ : state) runtime.RunFrames(1, kStep);
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_TrafficStep)->Unit(benchmark::kMicrosecond);

}  // namespace
