// One physics step of a busy city block, and ray casts against it: 30 four-wheel cars
// driving at 15 m/s on a flat 1 km × 1 km static mesh with 200 box buildings.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/TestCar.h"

namespace {

using namespace engine;

constexpr int kCars = 30;
constexpr int kBuildings = 200;
constexpr float kHalf = 500.f;  // m

// A 1 km square of 40 × 40 quads at y = 0.
void BuildGround() {
  constexpr int n = 40;
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) vertices.push_back({-kHalf + 2 * kHalf * x / n, 0, -kHalf + 2 * kHalf * z / n});
  }
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      const int a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
  }
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(triangles));
}

// Lanes along z every 30 m; buildings stand between them.
float LaneX(int i) { return -435.f + 30.f * i; }

void BuildBuildings(std::mt19937& random, int count) {
  std::uniform_int_distribution<int> lane(0, kCars - 1);
  std::uniform_real_distribution<float> along(-480, 480), height(6, 40);
  for (int i = 0; i < count; ++i) {
    GameObject* b = GameObject::Create("Building");
    const float h = height(random);
    b->transform().SetPosition({LaneX(lane(random)) + 15, h / 2, along(random)});
    b->AddComponent<BoxCollider>()->size = {12, h, 12};
  }
}

std::vector<physics_test::TestCar> BuildCars() {
  std::vector<physics_test::TestCar> cars;
  for (int i = 0; i < kCars; ++i) {
    physics_test::TestCar car = physics_test::MakeTestCar({LaneX(i), 0, -400.f + 10 * i});
    cars.push_back(car);
  }
  for (auto& car : cars) {
    car.driver->step = [car]() mutable {
      // Hold 15 m/s; back to the start of the lane at its end.
      const float torque = math::Clamp((15 - car.ForwardSpeed()) * 400.f, -300.f, 600.f);
      car.Motor(0, torque);
      const Vec3 p = car.Position();
      if (p.z > 450) car.transform().SetPosition({p.x, p.y, -450});
    };
  }
  return cars;
}

struct City {
  Runtime runtime;
  std::vector<physics_test::TestCar> cars;
  explicit City(int buildings = kBuildings) {
    std::mt19937 random(7);
    BuildGround();
    BuildBuildings(random, buildings);
    cars = BuildCars();
    runtime.RunSeconds(3.f, 0.02f);  // settled and up to speed
  }
};

// One frame with one fixed step: the cars' FixedUpdate, their 120 wheels, Bullet's step
// and the callbacks.
// The argument is the number of buildings (200, and a denser 5,000 to show what static
// colliders cost).
void BM_StepThirtyCars(benchmark::State& state) {
  City city(static_cast<int>(state.range(0)));
  for (auto _ : state) city.runtime.Tick(0.02f);
  state.counters["speed_m_s"] = city.cars[0].ForwardSpeed();
}
BENCHMARK(BM_StepThirtyCars)->Arg(kBuildings)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The physics step alone, without the frame around it: with 200 and 5,000 buildings it
// should cost the same, as static colliders that stand still are never looked at.
void BM_PhysicsStepOnly(benchmark::State& state) {
  City city(static_cast<int>(state.range(0)));
  PhysicsWorld& world = PhysicsWorld::Current();
  for (auto _ : state) world.FixedStep(0.02f);
}
BENCHMARK(BM_PhysicsStepOnly)->Arg(kBuildings)->Arg(5000)->Unit(benchmark::kMicrosecond);

// 1,000 rays of up to 200 m from street level in random horizontal directions, and down.
void BM_ThousandRaycasts(benchmark::State& state) {
  City city;
  std::mt19937 random(3);
  std::uniform_real_distribution<float> coordinate(-490, 490), angle(0, 2 * math::kPi);
  std::vector<std::pair<Vec3, Vec3>> rays;
  for (int i = 0; i < 1000; ++i) {
    const float a = angle(random);
    const Vec3 direction = i % 4 == 0 ? Vec3(0, -1, 0) : Vec3(std::cos(a), 0, std::sin(a));
    rays.push_back({{coordinate(random), 1.5f, coordinate(random)}, direction});
  }
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const auto& [origin, direction] : rays) {
      RaycastHit hit;
      hits += Physics::Raycast(origin, direction, hit, 200.f);
    }
  }
  state.counters["hits"] = hits;
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandRaycasts)->Unit(benchmark::kMicrosecond);

}  // namespace
