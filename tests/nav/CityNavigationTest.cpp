// The city's shipped navigation mesh: loaded with the map, not baked again, and it joins
// every road of the layout for cars while keeping people on sidewalks and crossings.
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRoots.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/GameSetup.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::NavMesh;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vec3;

Vec3 Point(const nlohmann::json& p) { return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()}; }

class CityNavigation : public EngineTest {
 protected:
  void SetUp() override {
    std::ifstream in(engine::AssetRoots::GeneratedFolder() / "layouts" / "City_v2.json");
    std::stringstream text;
    text << in.rdbuf();
    layout_ = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(layout_.is_object());
    game::GameSetup::Install(runtime());
    ASSERT_TRUE(runtime().Scenes().LoadScene("City_v2"));
    runtime().RunFrames(1);
    ASSERT_TRUE(NavMesh::Loaded());
  }
  // The middle of each lane: on the road, clear of the crossings at its ends.
  std::vector<Vec3> LanePoints() const {
    std::vector<Vec3> points;
    for (const auto& lane : layout_["lanes"]) points.push_back((Point(lane["start"]) + Point(lane["end"])) * 0.5f);
    return points;
  }
  nlohmann::json layout_;
  const int road_ = 1 << NavMesh::GetAreaFromName("Road");
  const int crossing_ = 1 << NavMesh::GetAreaFromName("Crossing");
};

TEST_F(CityNavigation, TheBakedMeshLoadsWithTheMap) { EXPECT_FALSE(Logged("baked in")); }

TEST_F(CityNavigation, RandomRoadToRoadPathsAllArrive) {
  const std::vector<Vec3> points = LanePoints();
  ASSERT_GT(points.size(), 1000u);
  std::mt19937 random(17);
  std::uniform_int_distribution<size_t> pick(0, points.size() - 1);
  NavMeshPath path;
  for (int i = 0; i < 200; ++i) {
    const Vec3 from = points[pick(random)], to = points[pick(random)];
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, road_ | crossing_, path)) << i;
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete) << "from " << from.x << ", " << from.z << " to " << to.x << ", " << to.z;
    EXPECT_LT(glm::distance(path.corners.back(), to), 0.5f);
  }
}

TEST_F(CityNavigation, PeopleWalkSidewalksAndCrossingsNotRoads) {
  engine::NavMeshHit hit;
  const Vec3 lane = LanePoints()[100];
  // From the middle of a lane, the nearest place a person may stand is off the road.
  ASSERT_TRUE(NavMesh::SamplePosition(lane, hit, 20, ~road_));
  EXPECT_NE(hit.mask, road_);
  EXPECT_GT(hit.distance, 1.f);
  // A car's nearest road point from a sidewalk.
  const auto& walk = layout_["walkAreas"];
  const auto sidewalk = std::find_if(walk.begin(), walk.end(), [](const auto& w) { return w["kind"] == "sidewalk"; });
  ASSERT_NE(sidewalk, walk.end());
  const auto& r = (*sidewalk)["rect"];
  const Vec3 onSidewalk{(r[0].get<float>() + r[2].get<float>()) * 0.5f, 0.15f, (r[1].get<float>() + r[3].get<float>()) * 0.5f};
  ASSERT_TRUE(NavMesh::SamplePosition(onSidewalk, hit, 1, NavMesh::AllAreas));
  EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Sidewalk"));
  ASSERT_TRUE(NavMesh::SamplePosition(onSidewalk, hit, 150, road_));
  EXPECT_EQ(hit.mask, road_);

  // A person walking two blocks on stays off the road except on crossings.
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  walker->transform().SetPosition(onSidewalk);
  auto* agent = walker->AddComponent<engine::NavMeshAgent>();
  agent->areaMask = ~road_;
  runtime().RunFrames(1);
  ASSERT_TRUE(agent->IsOnNavMesh());
  ASSERT_TRUE(agent->SetDestination(onSidewalk + Vec3(300, 0, 300)));
  // Inside a road by more than the mesh's cell rounding, and not on a crosswalk.
  const auto inside = [](const nlohmann::json& rect, const Vec3& p, float margin) {
    return p.x > rect[0].get<float>() + margin && p.z > rect[1].get<float>() + margin &&
           p.x < rect[2].get<float>() - margin && p.z < rect[3].get<float>() - margin;
  };
  const auto onRoad = [&](const Vec3& p) {
    for (const auto& w : walk)
      if (w["kind"] == "crosswalk" && inside(w["rect"], p, -0.6f)) return false;
    for (const auto& road : layout_["roads"])
      if (inside(road["rect"], p, 0.6f)) return true;
    return false;
  };
  for (int frame = 0; frame < 60 * 30; ++frame) {
    runtime().RunFrames(1);
    if (frame % 10) continue;
    const Vec3 p = walker->transform().Position();
    EXPECT_FALSE(onRoad(p)) << "on the road at " << p.x << ", " << p.z;
  }
  EXPECT_GT(glm::distance(walker->transform().Position(), onSidewalk), 50.f);
}

}  // namespace
