// The AI driver on a flat, baked map: it laps a loop of waypoints, backs out when it is stuck
// against a wall, keeps to its brake zones, and brakes fully without waypoints.
#include <cmath>

#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "tests/vehicle/VehicleTest.h"
#include "world/ai/Dravik_AIBrakeZone.h"
#include "world/ai/Dravik_AICarController.h"
#include "world/ai/Dravik_AIWaypointsContainer.h"

namespace {

using engine::Vec3;
namespace math = engine::math;

class AIDriverTest : public VehicleTest {
 protected:
  void SetUp() override {
    FlatMap(500);
    auto* surface = engine::GameObject::Create("Navigation")->AddComponent<engine::NavMeshSurface>();
    surface->settings.cellSize = 0.5f;
    surface->settings.tileSize = 64;
    runtime().RunFrames(1);
  }
  game::Dravik_AIWaypointsContainer* Loop(const std::vector<Vec3>& points) {
    auto* container = engine::GameObject::Create("Waypoints")->AddComponent<game::Dravik_AIWaypointsContainer>();
    for (const Vec3& p : points) {
      engine::GameObject* w = engine::GameObject::Create("Waypoint");
      w->transform().SetPosition(p);
      container->waypoints.emplace_back(w);
    }
    return container;
  }
  game::Dravik_AICarController* Driver(const Vec3& at, float yaw, game::Dravik_AIWaypointsContainer* loop) {
    car_ = Spawn(*CarTemplate(), at, math::Euler(0, yaw, 0));
    auto* ai = car_->gameObject().AddComponent<game::Dravik_AICarController>();
    ai->waypointsContainer.Reset(loop);
    return ai;
  }
  // A trigger box `length` m long across the road, slowing drivers to `speed` km/h.
  static void Zone(const Vec3& centre, float length, float speed) {
    auto* zone = engine::GameObject::Create("BrakeZone");
    zone->transform().SetPosition(centre);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->size = {20, 4, length};
    box->isTrigger = true;
    zone->AddComponent<game::Dravik_AIBrakeZone>()->targetSpeed = speed;
  }
  game::Dravik_CarControllerV3* car_ = nullptr;
};

TEST_F(AIDriverTest, LapsAWaypointLoop) {
  auto* loop = Loop({{0, 0, 150}, {150, 0, 150}, {150, 0, -150}, {-150, 0, -150}, {-150, 0, 0}});
  game::Dravik_AICarController* ai = Driver({-150, 0.45f, -40}, 0, loop);
  float fastest = 0;
  for (int i = 0; i < 90 * 60 && ai->lap < 1; ++i) {
    Frames(1);
    fastest = std::max(fastest, car_->speed);
  }
  EXPECT_EQ(ai->lap, 1);
  EXPECT_GE(ai->totalWaypointPassed, 5);
  EXPECT_EQ(ai->currentWaypoint, 0);
  EXPECT_GT(fastest, 40.f);
  EXPECT_TRUE(car_->externalController);
}

TEST_F(AIDriverTest, BacksOutWhenStuckAgainstAWall) {
  auto* wall = engine::GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1, 12});
  wall->AddComponent<engine::BoxCollider>()->size = {30, 2, 1};
  // Rays would steer it round the wall; with none it drives straight into it.
  game::Dravik_AICarController* ai = Driver({0, 0.45f, 0}, 0, Loop({{0, 0, 200}}));
  ai->wideRayLength = ai->tightRayLength = ai->sideRayLength = 0;
  bool reversed = false, forwardAgain = false;
  float pressedAt = -1e9f, backedTo = 1e9f;  // z at the wall, and the least z once reversing
  for (int i = 0; i < 20 * 60; ++i) {
    Frames(1);
    const float z = car_->transform().Position().z;
    if (!reversed) pressedAt = std::max(pressedAt, z);
    if (car_->direction == -1) {
      reversed = true;
      backedTo = std::min(backedTo, z);
    } else if (reversed) {
      forwardAgain = true;
    }
  }
  EXPECT_TRUE(reversed);
  EXPECT_TRUE(forwardAgain);
  EXPECT_GT(pressedAt, 7.f);
  EXPECT_GT(pressedAt - backedTo, 1.f);
}

// A zone reaches the driver through its detector sphere (100 m) as well as its body, so the
// car is down to the zone's speed by the time it is inside.
TEST_F(AIDriverTest, KeepsToItsBrakeZones) {
  Zone({0, 1, 240}, 80, 40);
  Driver({0, 0.45f, -200}, 0, Loop({{0, 0, 450}}));
  float before = 0, inside = 0;
  for (int i = 0; i < 40 * 60 && car_->transform().Position().z < 280; ++i) {
    Frames(1);
    const float z = car_->transform().Position().z;
    if (z < 90) before = std::max(before, car_->speed);
    if (z > 200 && z < 250) inside = std::max(inside, car_->speed);
  }
  EXPECT_GT(before, 60.f);
  EXPECT_LT(inside, 45.f);
  EXPECT_GT(car_->transform().Position().z, 280.f);
}

TEST_F(AIDriverTest, AStopZoneBringsItToRestWithoutBadInputs) {
  Zone({0, 1, 150}, 40, 0);
  game::Dravik_AICarController* ai = Driver({0, 0.45f, -100}, 0, Loop({{0, 0, 400}}));
  for (int i = 0; i < 20 * 60; ++i) {
    Frames(1);
    ASSERT_FALSE(std::isnan(car_->gasInput) || std::isnan(car_->brakeInput));
  }
  EXPECT_TRUE(ai->InBrakeZone());
  EXPECT_EQ(ai->GasValue(), 0.f);
  EXPECT_LT(car_->speed, 1.f);
}

TEST_F(AIDriverTest, BrakesFullyWithoutWaypoints) {
  game::Dravik_AICarController* ai = Driver({0, 0.45f, 0}, 0, Loop({}));
  Seconds(2);
  EXPECT_EQ(ai->BrakeValue(), 1.f);
  EXPECT_EQ(ai->GasValue(), 0.f);
  EXPECT_LT(car_->speed, 1.f);
}

// Chasing: the nearest tagged car in the detector is the target; removed ones drop out of
// the list (two in a row too) and the next nearest is taken.
TEST_F(AIDriverTest, ChasesTheNearestTaggedCarAndDropsRemovedOnes) {
  game::Dravik_AICarController* ai = Driver({0, 0.45f, 0}, 0, nullptr);
  ai->_AIType = game::Dravik_AICarController::AIType::ChaseTarget;
  game::Dravik_CarControllerV3* targetTemplate = CarTemplate("Player");
  game::Dravik_CarControllerV3* nearA = Spawn(*targetTemplate, {30, 0.45f, 30});
  game::Dravik_CarControllerV3* nearB = Spawn(*targetTemplate, {-30, 0.45f, 32});
  game::Dravik_CarControllerV3* far = Spawn(*targetTemplate, {0, 0.45f, 80});
  for (auto* target : {nearA, nearB, far}) target->canControl = false;
  Frames(5);
  ASSERT_EQ(ai->targetsInZone.size(), 3u);
  EXPECT_EQ(ai->targetChase.Get(), &nearA->gameObject());
  engine::Destroy(&nearA->gameObject());
  engine::Destroy(&nearB->gameObject());
  Frames(2);
  EXPECT_EQ(ai->targetsInZone.size(), 1u);
  EXPECT_EQ(ai->targetChase.Get(), &far->gameObject());
  Seconds(3);
  EXPECT_GT(car_->transform().Position().z, 10.f);
}

// Each enable is paired with one removal event, so a pooled driver is never listed twice.
TEST_F(AIDriverTest, SpawnedAndRemovedEventsPairUpOverDisableAndEnable) {
  int listed = 0;
  const auto added = game::Dravik_AICarController::OnDravikAISpawned.Subscribe([&](auto*) { ++listed; });
  const auto removed = game::Dravik_AICarController::OnDravikAIDestroyed.Subscribe([&](auto*) { --listed; });
  game::Dravik_AICarController* ai = Driver({0, 0.45f, 0}, 0, Loop({{0, 0, 100}}));
  Frames(1);
  EXPECT_EQ(listed, 1);
  ai->SetEnabled(false);
  ai->SetEnabled(true);
  EXPECT_EQ(listed, 1);
  engine::Destroy(&car_->gameObject());
  Frames(1);
  EXPECT_EQ(listed, 0);
  game::Dravik_AICarController::OnDravikAISpawned.Unsubscribe(added);
  game::Dravik_AICarController::OnDravikAIDestroyed.Unsubscribe(removed);
}

}  // namespace
