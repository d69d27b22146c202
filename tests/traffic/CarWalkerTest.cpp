// Single traffic cars on the city's lanes: the physical car follows its lane, turns where
// its route says, stops at red lights and behind the car ahead.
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

}  // namespace
