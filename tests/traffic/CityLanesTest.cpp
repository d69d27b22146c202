// The city's lane graph as the traffic reads it from the map's layout file, and its lights.
#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficNetwork.h"
#include "engine/traffic/TrafficSignal.h"
#include "game/GameSetup.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LightColor;
using engine::TrafficNetwork;

// Checks the lane graph, the walkway graph and the lights that the traffic network holds once the
// city scene is loaded. SetUp loads the scene for each test and leaves the network in network_,
// which the tests read from. The lane and walkway tests only inspect the graph as it stands after
// that first frame. The light test steps the game on and compares the network's two phases at one
// junction, and a light post's own colour with its lamps, frame by frame.
class CityLanes : public EngineTest {
 protected:
  void SetUp() override {
    game::GameSetup::Install(runtime());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use network_
    // without a null check.
    ASSERT_TRUE(runtime().Scenes().LoadScene("City_v2"));
    runtime().RunFrames(1);
    network_ = runtime().Registered().First<TrafficNetwork>();
    ASSERT_NE(network_, nullptr);
    ASSERT_TRUE(network_->Loaded());
  }
  // Borrowed from the runtime's registry; the fixture does not delete it.
  TrafficNetwork* network_ = nullptr;
};

TEST_F(CityLanes, EveryLaneLeadsOnAndCrossingPathsKnowEachOther) {
  const engine::LaneGraph& g = network_->Graph();
  ASSERT_GT(g.lanes.size(), 1000u);
  for (const auto& lane : g.lanes) {
    EXPECT_FALSE(lane.exits.empty()) << "lane " << lane.id;
    // stopAt is a distance along the lane's path and must fall strictly between its two ends.
    EXPECT_GT(lane.stopAt, 0.f);
    EXPECT_LT(lane.stopAt, lane.path.Length());
    EXPECT_TRUE(g.OnRoad(lane.path.PointAt(lane.path.Length() * 0.5f)));
  }
  for (const auto& c : g.connections) {
    EXPECT_EQ(g.lanes[static_cast<size_t>(c.fromLane)].toJunction, c.junction);
    EXPECT_EQ(g.lanes[static_cast<size_t>(c.toLane)].fromJunction, c.junction);
    // Conflicts must be mutual: if connection 7 lists 12, then 12 must list 7. Ids double as
    // indices into g.connections, so reordering that list without renumbering would break these
    // lookups.
    for (int other : c.conflicts) {
      const auto& o = g.connections[static_cast<size_t>(other)];
      EXPECT_EQ(o.junction, c.junction);
      EXPECT_NE(std::count(o.conflicts.begin(), o.conflicts.end(), c.id), 0);
    }
  }
  // Left turns cross an oncoming straight path (all but those at corners of the grid);
  // straight paths in opposite directions pass side by side.
  int lefts = 0, crossingLefts = 0, opposite = 0;
  for (const auto& c : g.connections) {
    const auto turn = [&](int id) { return g.connections[static_cast<size_t>(id)].turn; };
    if (c.turn == engine::TurnKind::Left) {
      ++lefts;
      if (std::any_of(c.conflicts.begin(), c.conflicts.end(), [&](int id) { return turn(id) == engine::TurnKind::Straight; }))
        ++crossingLefts;
    }
    if (c.turn != engine::TurnKind::Straight) continue;
    for (int id : c.conflicts) {
      const auto& o = g.connections[static_cast<size_t>(id)];
      // For unit directions, a dot product below -0.9 means the paths start more than about 154
      // degrees apart.
      if (o.turn == engine::TurnKind::Straight && engine::math::Dot(o.path.DirectionAt(0), c.path.DirectionAt(0)) < -0.9f)
        ++opposite;
    }
  }
  // Integer arithmetic: 25 left turns give 225 / 10 = 22, so at least 23 must cross a straight
  // path. With no left turns, 0 > 0 fails, so the check cannot pass on an empty graph.
  EXPECT_GT(crossingLefts, lefts * 9 / 10);
  EXPECT_EQ(opposite, 0);
}

TEST_F(CityLanes, PeopleWalkSidewalkRingsJoinedByCrossings) {
  const engine::LaneGraph& g = network_->Graph();
  ASSERT_GT(g.walkNodes.size(), 400u);
  int crossings = 0;
  for (const auto& e : g.walkEdges) {
    const auto& a = g.walkNodes[static_cast<size_t>(e.a)].position;
    const auto& b = g.walkNodes[static_cast<size_t>(e.b)].position;
    // Samples both ends and the quarter points, so an edge with good ends that cuts across a road
    // midway can still be caught.
    for (float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f})
      EXPECT_TRUE(g.OnWalkway(a + (b - a) * t)) << a.x << ", " << a.z << " to " << b.x << ", " << b.z;
    if (e.crossing) ++crossings;
  }
  EXPECT_GT(crossings, 400);
  // With two edges, a walker arriving by one has another to leave by.
  for (const auto& n : g.walkNodes) EXPECT_GE(n.edges.size(), 2u);
}

TEST_F(CityLanes, LightsCycleAndNeverShowGreenBothWays) {
  const engine::LaneGraph& g = network_->Graph();
  ASSERT_FALSE(g.signals.empty());
  engine::GameObject* post = engine::GameObject::Find("TrafficLight_0");
  ASSERT_NE(post, nullptr);
  auto* signal = post->GetComponent<engine::TrafficSignal>();
  ASSERT_NE(signal, nullptr);
  const int junction = g.signals[0].junction;
  std::set<LightColor> shown;
  std::vector<LightColor> changes;
  for (int frame = 0; frame < 60 * 45; ++frame) {
    runtime().RunFrames(1);
    const LightColor a = network_->Light(junction, 0), b = network_->Light(junction, 1);
    // Both phases red at once passes; amber against green fails.
    EXPECT_TRUE(a == LightColor::Red || b == LightColor::Red) << "frame " << frame;
    // Stores a colour only when it differs from the last one, so neighbouring entries are real
    // changes.
    if (changes.empty() || changes.back() != signal->Shown()) changes.push_back(signal->Shown());
    // The lamps follow the colour the post shows.
    const auto lit = [](const engine::SignalLamp& lamp) {
      // Compares which material object is set, not how it looks; a copy of the lit material would
      // count as unlit.
      return lamp.renderer->sharedMaterial() == lamp.lit.Get();
    };
    EXPECT_EQ(lit(signal->red), signal->Shown() == LightColor::Red);
    EXPECT_EQ(lit(signal->amber), signal->Shown() == LightColor::Amber);
    EXPECT_EQ(lit(signal->green), signal->Shown() == LightColor::Green);
  }
  // 45 s is more than one 40 s cycle: each colour came, in the order green, amber, red.
  ASSERT_GE(changes.size(), 3u);
  // The first entry may be any colour, as the watch can begin anywhere in the cycle. Amber, red,
  // green passes, and three entries in legal order must include all three colours.
  for (size_t i = 1; i < changes.size(); ++i) {
    const LightColor before = changes[i - 1], after = changes[i];
    EXPECT_TRUE((before == LightColor::Green && after == LightColor::Amber) ||
                (before == LightColor::Amber && after == LightColor::Red) ||
                (before == LightColor::Red && after == LightColor::Green));
  }
}

}  // namespace
