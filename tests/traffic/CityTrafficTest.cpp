// Forty physical traffic cars and thirty people kept around a point of the city by the
// spawner for five minutes of game time: no car touches another, runs a red light, leaves
// the road or stands still for more than 30 s at a time; people keep to sidewalks and
// crossings; the spawner holds its numbers.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/traffic/PedestrianWalker.h"
#include "engine/traffic/TrafficSpawner.h"
#include "tests/traffic/CityTraffic.h"

namespace {

using engine::Vec3;

// Footprints slightly inside the bodies' boxes: overlapping ones have collided.
bool Overlap(const engine::Transform& a, const engine::Transform& b) {
  const engine::Vec2 half{0.8f, 2.05f};
  const Vec3 pa = a.Position(), pb = b.Position();
  const engine::Vec2 ca{pa.x, pa.z}, cb{pb.x, pb.z};
  const engine::Vec2 axes[4] = {{a.Right().x, a.Right().z}, {a.Forward().x, a.Forward().z},
                                {b.Right().x, b.Right().z}, {b.Forward().x, b.Forward().z}};
  for (const engine::Vec2& raw : axes) {
    const engine::Vec2 n = glm::normalize(raw);
    const auto radius = [&](const engine::Transform& t) {
      const engine::Vec2 r = glm::normalize(engine::Vec2(t.Right().x, t.Right().z));
      const engine::Vec2 f = glm::normalize(engine::Vec2(t.Forward().x, t.Forward().z));
      return half.x * std::fabs(glm::dot(r, n)) + half.y * std::fabs(glm::dot(f, n));
    };
    if (std::fabs(glm::dot(cb - ca, n)) > radius(a) + radius(b)) return false;
  }
  return true;
}

TEST_F(CityTraffic, FortyCarsAndThirtyPeopleForFiveMinutes) {
  // The player's car, parked at the spawn point across a lane, would hold its lane up for good.
  RemovePlayerCar();
  engine::GameObject* centre = engine::GameObject::Create("TrafficCentre");
  centre->transform().SetPosition(engine::GameObject::Find("SpawnPoint")->transform().Position());
  auto* spawner = centre->AddComponent<engine::TrafficSpawner>();
  spawner->amount = 40;
  spawner->pedestrianAmount = 30;
  spawner->MaxDistance = 220;

  struct Track {
    int lane = -1;
    float front = 0;
    int frame = -1;
  };
  std::map<const engine::CarWalker*, Track> tracks;
  int overlaps = 0, redRuns = 0, offRoad = 0, offWalkway = 0, crossings = 0, lightStops = 0;
  float longestStop = 0;
  int fewest = 1000, fewestPeople = 1000;
  const int frames = 60 * 300;
  for (int frame = 0; frame < frames; ++frame) {
    runtime().RunFrames(1);
    std::vector<engine::CarWalker*> cars;
    std::vector<engine::PedestrianWalker*> people;
    for (engine::GameObject* o : spawner->Spawned()) {
      if (!o->ActiveInHierarchy()) continue;
      if (auto* c = o->GetComponent<engine::CarWalker>()) cars.push_back(c);
      if (auto* w = o->GetComponent<engine::PedestrianWalker>()) people.push_back(w);
    }
    if (frame > 60 * 10) {
      fewest = std::min(fewest, spawner->ActiveCars());
      fewestPeople = std::min(fewestPeople, spawner->ActivePedestrians());
    }
    for (engine::CarWalker* car : cars) {
      longestStop = std::max(longestStop, car->StoppedSeconds());
      const Vec3 p = car->transform().Position();
      if (!Graph().OnRoad(p, 0.3f)) ++offRoad;
      // Crossing a stop line: the front passes it, or the car is on into the junction.
      Track& t = tracks[car];
      const int lane = car->CurrentLane();
      const float front = car->Along() + car->halfLength;
      // Followed from the frame before, not brought back from the pool since.
      if (t.lane >= 0 && t.frame == frame - 1 && (lane >= 0 || car->CurrentConnection() >= 0)) {
        const auto& l = Graph().lanes[static_cast<size_t>(t.lane)];
        const bool passed = t.front < l.stopAt && (lane != t.lane || front >= l.stopAt);
        if (passed && network_->LaneLight(t.lane) == engine::LightColor::Red) ++redRuns;
      }
      if (car->WaitingAtLine() && network_->LaneLight(lane) == engine::LightColor::Red && car->StoppedSeconds() > 1) ++lightStops;
      t = {lane, front, frame};
    }
    if (frame % 3 == 0)
      for (size_t i = 0; i < cars.size(); ++i)
        for (size_t j = i + 1; j < cars.size(); ++j)
          if (engine::math::Distance(cars[i]->transform().Position(), cars[j]->transform().Position()) < 5.f &&
              Overlap(cars[i]->transform(), cars[j]->transform()))
            ++overlaps;
    for (engine::PedestrianWalker* person : people) {
      if (!Graph().OnWalkway(person->transform().Position(), 0.3f)) ++offWalkway;
      if (person->OnCrossing()) ++crossings;
    }
  }
  EXPECT_EQ(overlaps, 0);
  EXPECT_EQ(redRuns, 0);
  EXPECT_EQ(offRoad, 0);
  EXPECT_LE(longestStop, 30.f);
  EXPECT_EQ(offWalkway, 0);
  EXPECT_GT(crossings, 0);
  EXPECT_GT(lightStops, 0);
  EXPECT_GE(fewest, 36);
  EXPECT_GE(fewestPeople, 27);
}

TEST_F(CityTraffic, TheSpawnerTakesANewMaxDistanceAtOnce) {
  RemovePlayerCar();
  engine::GameObject* centre = engine::GameObject::Create("TrafficCentre");
  centre->transform().SetPosition(engine::GameObject::Find("SpawnPoint")->transform().Position());
  auto* spawner = centre->AddComponent<engine::TrafficSpawner>();
  spawner->amount = 4;
  spawner->pedestrianAmount = 0;
  spawner->MaxDistance = 40;
  runtime().RunSeconds(1.f);
  // Wider, without the centre moving: cars come out as far as the new distance allows.
  spawner->amount = 40;
  spawner->MaxDistance = 240;
  std::set<const engine::GameObject*> out;
  float farthest = 0;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    runtime().RunFrames(1);
    for (engine::GameObject* o : spawner->Spawned())
      if (o->ActiveInHierarchy() && out.insert(o).second)
        farthest = std::max(farthest, engine::math::Distance(o->transform().Position(), centre->transform().Position()));
  }
  // Lanes listed for 40 m reach no farther than about 180 m.
  EXPECT_GT(farthest, 190.f);
}

}  // namespace
