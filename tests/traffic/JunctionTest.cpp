// Cars at a junction with lights on the city's lanes: one standing at its line keeps to it
// when its light turns amber, a car turning across an oncoming queue gets its turn before
// the queued cars behind the first, and one backing off from what it is pressed against
// keeps out of the junction it came from, and one that came out of its turn with its bonnet
// in the oncoming lane, nose to nose with an oncoming car, finishes its turn.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"

#include "tests/traffic/CityTraffic.h"

namespace {

using engine::LightColor;

class Junction : public CityTraffic {
 protected:
  void RunUntil(int lane, LightColor color) {
    for (int i = 0; i < 60 * 60 && network_->LaneLight(lane) != color; ++i) runtime().RunFrames(1);
    ASSERT_EQ(network_->LaneLight(lane), color);
  }
  // m along `lane` of the centre of a car whose front stands `beyond` m past its stop point.
  float AtLine(int lane, float beyond, const engine::CarWalker& car) const {
    return Graph().lanes[static_cast<size_t>(lane)].stopAt - 0.3f + beyond - car.halfLength;
  }
  float Front(const engine::CarWalker& car) const { return car.Along() + car.halfLength; }
};

TEST_F(Junction, ACarStandingAtItsLineWaitsThroughAmberAndRed) {
  RemovePlayerCar();
  // A lit lane with a way on that others cross.
  int lane = -1, connection = -1;
  for (const auto& l : Graph().lanes)
    if (l.phase >= 0 && l.stopAt > 40)
      for (int exit : l.exits)
        if (!Graph().connections[static_cast<size_t>(exit)].conflicts.empty() && lane < 0) {
          lane = l.id;
          connection = exit;
        }
  ASSERT_GE(lane, 0);
  const auto& c = Graph().connections[static_cast<size_t>(connection)];
  RunUntil(lane, LightColor::Red);
  engine::CarWalker* car = CarOnLane(lane, 0);
  car->transform().SetPosition(Graph().lanes[static_cast<size_t>(lane)].path.PointAt(AtLine(lane, 0.1f, *car)) +
                               engine::Vec3(0, 0.5f, 0));
  car->route = {c.toLane};
  car->Replan();
  // A car across its way holds the junction all through its green.
  network_->ForceReserve(c.conflicts[0]);
  RunUntil(lane, LightColor::Green);
  RunUntil(lane, LightColor::Amber);
  const float stopAt = Graph().lanes[static_cast<size_t>(lane)].stopAt;
  for (int i = 0; i < 60 * 60 && network_->LaneLight(lane) != LightColor::Green; ++i) {
    runtime().RunFrames(1);
    ASSERT_EQ(car->CurrentLane(), lane);
    ASSERT_LT(Front(*car), stopAt);
  }
}

TEST_F(Junction, ATurningCarGoesBeforeTheOncomingQueueBehindTheFirst) {
  RemovePlayerCar();
  // Two lit lanes facing each other into one junction: straight on from one crosses the
  // turn of the other.
  int straightLane = -1, straight = -1, turnLane = -1, turn = -1;
  for (const auto& a : Graph().lanes) {
    if (a.phase < 0 || a.stopAt < 40 || straightLane >= 0) continue;
    for (const auto& b : Graph().lanes) {
      if (b.toJunction != a.toJunction || b.stopAt < 40 || straightLane >= 0 ||
          engine::math::Dot(a.path.DirectionAt(0), b.path.DirectionAt(0)) > -0.9f)
        continue;
      for (int sa : a.exits)
        for (int tb : b.exits) {
          const auto& s = Graph().connections[static_cast<size_t>(sa)];
          const auto& t = Graph().connections[static_cast<size_t>(tb)];
          if (s.turn != engine::TurnKind::Straight || t.turn == engine::TurnKind::Straight || straightLane >= 0) continue;
          if (std::count(t.conflicts.begin(), t.conflicts.end(), sa) == 0) continue;
          straightLane = a.id;
          straight = sa;
          turnLane = b.id;
          turn = tb;
        }
    }
  }
  ASSERT_GE(straightLane, 0);
  RunUntil(straightLane, LightColor::Red);
  const int exitStraight = Graph().connections[static_cast<size_t>(straight)].toLane;
  const int exitTurn = Graph().connections[static_cast<size_t>(turn)].toLane;
  engine::CarWalker* first = CarOnLane(straightLane, 0, 1);
  engine::CarWalker* queued = CarOnLane(straightLane, 0, 2);
  engine::CarWalker* turning = CarOnLane(turnLane, 0, 3);
  const auto place = [&](engine::CarWalker* car, int lane, float along, int exit) {
    const auto& path = Graph().lanes[static_cast<size_t>(lane)].path;
    car->transform().SetPosition(path.PointAt(along) + engine::Vec3(0, 0.5f, 0));
    car->route = {exit};
    car->Replan();
  };
  place(first, straightLane, AtLine(straightLane, 0, *first), exitStraight);
  place(queued, straightLane, AtLine(straightLane, 0, *first) - 2 * first->halfLength - first->minGap - 0.5f, exitStraight);
  place(turning, turnLane, AtLine(turnLane, 0, *turning), exitTurn);
  RunUntil(straightLane, LightColor::Green);
  int turnedAt = -1, queuedAt = -1;
  for (int frame = 0; frame < 60 * 20 && (turnedAt < 0 || queuedAt < 0); ++frame) {
    runtime().RunFrames(1);
    if (turnedAt < 0 && turning->CurrentLane() != turnLane) turnedAt = frame;
    if (queuedAt < 0 && queued->CurrentLane() != straightLane) queuedAt = frame;
  }
  ASSERT_GE(turnedAt, 0);
  EXPECT_TRUE(queuedAt < 0 || turnedAt < queuedAt) << "turned at frame " << turnedAt << ", queued car went at " << queuedAt;
}

TEST_F(Junction, ACarBackingOffKeepsOutOfTheJunctionBehindIt) {
  RemovePlayerCar();
  struct Case {
    std::string name;
    float rearPastStart;  // m from the lane's start to the car's rear bumper
    bool backs;           // there is room to back off a little
  };
  const std::vector<Case> cases = {{"rear at the lane's start", 0.8f, false}, {"room behind", 8.f, true}};
  // Long lanes of different roads, one per case.
  std::vector<int> lanes;
  for (const auto& l : Graph().lanes)
    if (l.path.Length() > 80 && lanes.size() < cases.size() &&
        std::none_of(lanes.begin(), lanes.end(), [&](int o) {
          return engine::math::Distance(Graph().lanes[static_cast<size_t>(o)].path.points[0], l.path.points[0]) < 200;
        }))
      lanes.push_back(l.id);
  ASSERT_EQ(lanes.size(), cases.size());
  std::vector<engine::CarWalker*> cars;
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& path = Graph().lanes[static_cast<size_t>(lanes[i])].path;
    const float along = cases[i].rearPastStart + 2.3f;
    cars.push_back(CarOnLane(lanes[i], along, static_cast<int>(i)));
    // A wall it drives against and does not see: it presses, then backs off.
    const float wallAt = along + cars[i]->halfLength + 0.8f;
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform().SetPositionAndRotation(path.PointAt(wallAt) + engine::Vec3(0, 1, 0),
                                             engine::math::LookRotation(path.DirectionAt(wallAt)));
    wall->AddComponent<engine::BoxCollider>()->size = {4, 2, 0.4f};
  }
  std::vector<float> start(cases.size()), minRear(cases.size(), 1e9f), backed(cases.size(), 0);
  std::vector<bool> left(cases.size(), false);
  runtime().RunFrames(1);
  for (size_t i = 0; i < cases.size(); ++i) start[i] = cars[i]->Along();
  for (int frame = 0; frame < 60 * 20; ++frame) {
    runtime().RunFrames(1);
    for (size_t i = 0; i < cases.size(); ++i) {
      if (cars[i]->CurrentLane() != lanes[i]) left[i] = true;
      minRear[i] = std::min(minRear[i], cars[i]->Along() - cars[i]->halfLength);
      backed[i] = std::max(backed[i], start[i] - cars[i]->Along());
    }
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_FALSE(left[i]);
    EXPECT_GT(minRear[i], 0.f);
    if (cases[i].backs) {
      EXPECT_GT(backed[i], 1.f);
    }
  }
}

TEST_F(Junction, ACarSkewedIntoTheOncomingLaneFinishesItsTurn) {
  RemovePlayerCar();
  // A long lane and the lane beside it the other way.
  int lane = -1, oncoming = -1;
  for (const auto& l : Graph().lanes) {
    if (l.path.Length() < 80 || lane >= 0) continue;
    const engine::Vec3 mid = l.path.PointAt(40);
    for (const auto& o : Graph().lanes) {
      float d2 = 0;
      const float s = o.path.Project(mid, &d2);
      if (o.id != l.id && d2 < 6.f * 6.f && s > 20 && s < o.path.Length() - 20 &&
          engine::math::Dot(o.path.DirectionAt(s), l.path.DirectionAt(40)) < -0.95f && lane < 0) {
        lane = l.id;
        oncoming = o.id;
      }
    }
  }
  ASSERT_GE(lane, 0);
  const auto& path = Graph().lanes[static_cast<size_t>(lane)].path;
  const auto& other = Graph().lanes[static_cast<size_t>(oncoming)].path;
  struct Case {
    std::string name;
    bool skewedJoinsFirst;
  };
  const std::vector<Case> cases = {{"the skewed car joined first", true}, {"the oncoming car joined first", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The skewed car stands 2.5 m from the oncoming lane's middle, turned 35 degrees into it;
    // the oncoming car's front stands 3 m short of its bonnet; a car close behind each keeps
    // either from backing off.
    float d2 = 0;
    const float onOther = other.Project(path.PointAt(40), &d2);
    const engine::Vec3 toOther = engine::math::Normalized(other.PointAt(onOther) - path.PointAt(40));
    const float yaw = 35.f * engine::math::kPi / 180.f;
    const engine::Vec3 heading = engine::math::Normalized(path.DirectionAt(40) * std::cos(yaw) + toOther * std::sin(yaw));
    const engine::Vec3 at = other.PointAt(onOther) - toOther * 2.5f;
    const auto place = [&](int onLane, float along, int colour, const engine::Vec3& position, const engine::Vec3& facing) {
      engine::CarWalker* car = CarOnLane(onLane, along, colour);
      car->transform().SetPositionAndRotation(position + engine::Vec3(0, 0.5f, 0), engine::math::LookRotation(facing));
      car->Replan();
      return car;
    };
    const float half = 2.3f;
    const float front = other.Project(at + heading * half, &d2);
    const float facingAlong = front - 3.f - half;
    engine::CarWalker* skewed = nullptr;
    const auto makeSkewed = [&] { skewed = place(lane, 40, 1, at, heading); };
    if (c.skewedJoinsFirst) makeSkewed();
    engine::CarWalker* facing = place(oncoming, facingAlong, 2, other.PointAt(facingAlong), other.DirectionAt(facingAlong));
    if (!c.skewedJoinsFirst) makeSkewed();
    place(lane, 40 - 2 * half - 1.5f, 3, path.PointAt(40 - 2 * half - 1.5f), path.DirectionAt(40 - 2 * half - 1.5f));
    place(oncoming, facingAlong - 2 * half - 1.5f, 4, other.PointAt(facingAlong - 2 * half - 1.5f),
          other.DirectionAt(facingAlong - 2 * half - 1.5f));
    runtime().RunFrames(1);
    const engine::Vec3 facingStart = facing->transform().Position();
    // Both go on their ways, the skewed car straight along its own lane.
    float straightened = -1;
    bool facingWent = false;
    for (int frame = 0; frame < 60 * 20 && (straightened < 0 || !facingWent); ++frame) {
      runtime().RunFrames(1);
      if (straightened < 0 && skewed->CurrentLane() == lane && skewed->Along() > 45.f)
        straightened = engine::math::Dot(skewed->transform().Forward(), path.DirectionAt(skewed->Along()));
      facingWent = facingWent || engine::math::Distance(facing->transform().Position(), facingStart) > 10.f;
    }
    EXPECT_GT(straightened, 0.97f);
    EXPECT_TRUE(facingWent);
    for (engine::LaneWalker* w : std::vector<engine::LaneWalker*>(network_->Walkers()))
      engine::Destroy(&w->gameObject());
    runtime().RunFrames(1);
  }
}

}  // namespace
