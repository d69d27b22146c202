// Single traffic cars on the city's lanes: the physical car follows its lane, turns where
// its route says, stops at red lights and behind the car ahead, and gets out of a jam.
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "tests/traffic/CityTraffic.h"

namespace {

using engine::Vec3;

TEST_F(CityTraffic, ACarDrivesItsRouteOnTheRoad) {
  // A lane without lights at its end, long enough to reach speed.
  int start = -1;
  for (const auto& lane : Graph().lanes)
    if (lane.phase < 0 && lane.path.Length() > 120) {
      start = lane.id;
      break;
    }
  ASSERT_GE(start, 0);
  engine::CarWalker* car = CarOnLane(start, 20);
  float maxSpeed = 0, offRoad = 0;
  Vec3 from = car->transform().Position();
  float driven = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    runtime().RunFrames(1);
    const Vec3 p = car->transform().Position();
    driven += engine::math::Distance(p, from);
    from = p;
    maxSpeed = std::max(maxSpeed, engine::math::Magnitude(car->GetComponent<engine::Rigidbody>()->Velocity()));
    if (!Graph().OnRoad(p, 0.3f)) offRoad += 1.f / 60;
  }
  EXPECT_GT(driven, 300.f);
  EXPECT_EQ(offRoad, 0.f);
}

TEST_F(CityTraffic, TwoCarsMetNoseToNoseUntangle) {
  RemovePlayerCar();
  int start = -1;
  for (const auto& lane : Graph().lanes)
    if (lane.phase < 0 && lane.path.Length() > 120) {
      start = lane.id;
      break;
    }
  ASSERT_GE(start, 0);
  // The second car stands on the first one's lane facing it, as one that swung wide out of
  // a turn: each waits for the other until one backs off.
  engine::CarWalker* a = CarOnLane(start, 40);
  engine::CarWalker* b = CarOnLane(start, 46.5f, 1);
  const auto& path = Graph().lanes[static_cast<size_t>(start)].path;
  b->transform().SetRotation(engine::math::LookRotation(-path.DirectionAt(46.5f)));
  b->Replan();
  const Vec3 aFrom = a->transform().Position(), bFrom = b->transform().Position();
  runtime().RunSeconds(25.f);
  EXPECT_GT(engine::math::Distance(a->transform().Position(), aFrom), 30.f);
  // The other drove off its own way, not shoved back by the first.
  EXPECT_GT(engine::math::Dot(b->transform().Position() - bFrom, b->transform().Forward()), 5.f);
}

}  // namespace
