#include <algorithm>

#include "engine/nav/NavMeshAgent.h"
#include "tests/nav/NavFixture.h"

namespace {

using engine::NavMeshAgent;
using engine::Vec3;

class NavMeshAgentTest : public NavFixture {
 protected:
  NavMeshAgent& Agent(const Vec3& at) {
    engine::GameObject* go = engine::GameObject::Create("Agent");
    go->transform().SetPosition(at);
    return *go->AddComponent<NavMeshAgent>();
  }
  static float Flat(const Vec3& a, const Vec3& b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }
};

TEST_F(NavMeshAgentTest, ReachesItsDestinationAndStopsAtTheStoppingDistance) {
  Floor(-20, -20, 20, 20);
  Box({-6, 1, 0}, {28, 2, 0.5f});
  Box({16, 1, 0}, {8, 2, 0.5f});
  NavMeshAgent& agent = Agent({0, 0, -10});
  agent.stoppingDistance = 2;
  Bake();
  ASSERT_TRUE(agent.IsOnNavMesh());
  const Vec3 goal{0, 0, 10};
  ASSERT_TRUE(agent.SetDestination(goal));
  EXPECT_TRUE(agent.HasPath());
  EXPECT_GT(agent.RemainingDistance(), 25.f);  // round the wall, not through it
  runtime().RunSeconds(15);
  const Vec3 at = agent.transform().Position();
  EXPECT_GT(glm::distance(at, goal), 1.5f);
  EXPECT_LT(glm::distance(at, goal), 2.8f);
  EXPECT_LE(agent.RemainingDistance(), 2.3f);
  EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
  EXPECT_EQ(agent.DesiredVelocity(), Vec3(0.f));
  EXPECT_EQ(agent.PathStatus(), engine::NavMeshPathStatus::Complete);
  // It came through the gap and faces the way it last walked, towards the goal.
  EXPECT_GT(glm::dot(agent.transform().Forward(), glm::normalize(goal - at)), 0.7f);

  // The destination moving away sets it walking again.
  ASSERT_TRUE(agent.SetDestination({0, 0, 18}));
  runtime().RunSeconds(0.5f);
  EXPECT_GT(glm::length(agent.Velocity()), 1.f);
}

TEST_F(NavMeshAgentTest, TwoAgentsInACorridorPassEachOther) {
  Floor(-15, -2, 15, 2);
  NavMeshAgent& west = Agent({-12, 0, 0});
  NavMeshAgent& east = Agent({12, 0, 0});
  Bake();
  ASSERT_TRUE(west.SetDestination({12, 0, 0}));
  ASSERT_TRUE(east.SetDestination({-12, 0, 0}));
  float closest = 1e9f;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    runtime().RunFrames(1);
    closest = std::min(closest, Flat(west.transform().Position(), east.transform().Position()));
  }
  EXPECT_LT(Flat(west.transform().Position(), {12, 0, 0}), 1.f);
  EXPECT_LT(Flat(east.transform().Position(), {-12, 0, 0}), 1.f);
  EXPECT_GT(closest, 0.9f * (west.radius + east.radius));
}

TEST_F(NavMeshAgentTest, PlanOnlyAgentSteersFromWhereItsObjectIs) {
  Floor(-20, -20, 20, 20);
  Box({-6, 1, 0}, {28, 2, 0.5f});
  Box({16, 1, 0}, {8, 2, 0.5f});
  // As a driver's navigator: slow, quick to turn, moved by its car's code.
  NavMeshAgent& agent = Agent({0, 0, -10});
  agent.speed = 1;
  agent.acceleration = 1e5f;
  agent.angularSpeed = 1e5f;
  agent.radius = 1;
  agent.height = 1;
  agent.avoidancePriority = 99;
  agent.updatePosition = false;
  Bake();
  ASSERT_TRUE(agent.SetDestination({0, 0, 10}));
  runtime().RunFrames(2);
  // Towards the gap at x 8..12, not straight at the wall.
  Vec3 v = agent.DesiredVelocity();
  EXPECT_NEAR(glm::length(v), 1.f, 0.05f);
  EXPECT_GT(v.x, 0.5f);
  runtime().RunSeconds(2);
  EXPECT_EQ(agent.transform().Position(), Vec3(0, 0, -10));  // its object stays where its code left it
  EXPECT_LT(Flat(agent.NextPosition(), {0, 0, -10}), 0.05f);
  // The car drives it past the gap's west end; the path now leads back east.
  for (float x = 0; x > -10; x -= 0.2f) {
    agent.transform().SetPosition({x, 0.4f, -3});
    runtime().RunFrames(1);
  }
  EXPECT_LT(Flat(agent.NextPosition(), {-9.8f, 0, -3}), 0.3f);
  v = agent.DesiredVelocity();
  EXPECT_GT(v.x, 0.5f);
}

TEST_F(NavMeshAgentTest, MovedAndWarpedAgentsFollowTheirObjects) {
  Floor(-20, -20, 20, 20);
  NavMeshAgent& agent = Agent({0, 0, 0});
  NavMeshAgent& high = Agent({5, 6, 5});
  Bake();
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_FALSE(high.IsOnNavMesh());  // too far above the floor to stand on it
  EXPECT_FALSE(high.SetDestination({0, 0, 0}));
  high.transform().SetPosition({5, 1, 5});
  runtime().RunFrames(1);
  EXPECT_TRUE(high.IsOnNavMesh());
  EXPECT_NEAR(high.transform().Position().y, 0, 0.3f);

  ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
  // Something else carries the object far away: the agent goes with it and plans anew.
  agent.transform().SetPosition({-15, 0, 10});
  runtime().RunFrames(1);
  EXPECT_LT(Flat(agent.NextPosition(), {-15, 0, 10}), 0.5f);
  EXPECT_GT(agent.RemainingDistance(), 20.f);
  ASSERT_TRUE(agent.Warp({10, 0, 5}));
  EXPECT_LT(Flat(agent.transform().Position(), {10, 0, 5}), 0.01f);
  EXPECT_FALSE(agent.Warp({100, 0, 100}));
  EXPECT_LT(Flat(agent.transform().Position(), {10, 0, 5}), 0.01f);
  runtime().RunSeconds(5);
  EXPECT_LT(Flat(agent.transform().Position(), {10, 0, 0}), 0.5f);

  agent.SetEnabled(false);
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.HasPath());
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.IsOnNavMesh());
}

}  // namespace
