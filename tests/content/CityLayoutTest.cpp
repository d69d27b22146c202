// The city's layout file agrees with the scene: lanes lie on roads and join up at every
// junction, lights guard each approach of a lit junction, the sites are there, and the
// drag strip is a long, clear straight.
#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficSignal.h"
#include "tests/content/ContentTest.h"

namespace {

// Expects an array of at least three numbers in the order x, y, z.
engine::Vec3 Point(const nlohmann::json& p) { return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()}; }

// The name of the first thing a ray straight down through (x, z) meets, and its height.
std::string SurfaceAt(float x, float z, float* height = nullptr) {
  engine::RaycastHit hit;
  // From height 300 a ray of 400 reaches down to -100. Triggers are ignored, so an invisible zone
  // above the road is not mistaken for the surface. On a miss the name is empty and the height is
  // left as it was, which is why callers preset it to -1.
  if (!engine::Physics::Raycast({x, 300, z}, {0, -1, 0}, hit, 400, engine::Physics::kDefaultRaycastLayers,
                                engine::Physics::Triggers::Ignore))
    return "";
  if (height) *height = hit.point.y;
  return hit.collider->gameObject().Name();
}

// rfind with position 0 tests the prefix only: "Road_12" passes, while a name with "Road_" further
// in does not.
bool IsRoad(const std::string& name) { return name.rfind("Road_", 0) == 0 || name.rfind("Junction_", 0) == 0; }

// The layout is read afresh for each test, and a fatal failure in SetUp keeps the test body from
// running on missing data. The scene is loaded only by the tests that compare the layout with it;
// the others work on the file alone.
class CityLayout : public ContentTest {
 protected:
  void SetUp() override {
    layout_ = ReadJson(Generated("layouts/City_v2.json"));
    ASSERT_TRUE(layout_.is_object()) << "layouts/City_v2.json is missing or malformed";
  }
  nlohmann::json layout_;
};

TEST_F(CityLayout, EveryLaneLeadsOnThroughItsJunction) {
  const auto& lanes = layout_["lanes"];
  ASSERT_GT(lanes.size(), 1000u);
  // Counts the connections leaving each lane. The key is the lane's position in the array, and the
  // last loop looks it up by the lane's id, so the two have to agree. A lane without connections
  // reads as 0 there and is reported as a dead end.
  std::map<int, int> onwards;
  for (const auto& c : layout_["connections"]) {
    const auto& from = lanes[c["from"].get<size_t>()];
    const auto& to = lanes[c["to"].get<size_t>()];
    EXPECT_EQ(from["to"], c["junction"]);
    EXPECT_EQ(to["from"], c["junction"]);
    // Two lanes of the same segment joined by a connection would send traffic back the way it
    // came.
    EXPECT_NE(from["segment"], to["segment"]) << "U-turn";
    // The path starts at the stop line and ends where the next lane begins.
    EXPECT_LT(glm::distance(Point(c["path"].front()), Point(from["end"])), 0.01f);
    EXPECT_LT(glm::distance(Point(c["path"].back()), Point(to["start"])), 0.01f);
    ++onwards[c["from"].get<int>()];
  }
  for (const auto& lane : lanes) EXPECT_GT(onwards[lane["id"].get<int>()], 0) << "lane " << lane["id"] << " is a dead end";
}

TEST_F(CityLayout, LitJunctionsHaveALightOnEveryApproach) {
  // Holds segments rather than lanes, so several lights on one approach count once: three lanes
  // with a light each on one segment add a single entry, and a junction of four segments needs
  // four.
  std::map<int, std::set<int>> approachesLit;
  for (const auto& light : layout_["lights"]) {
    const auto& lane = layout_["lanes"][light["lane"].get<size_t>()];
    EXPECT_EQ(lane["to"], light["junction"]);
    approachesLit[light["junction"].get<int>()].insert(lane["segment"].get<int>());
  }
  int lit = 0;
  for (const auto& j : layout_["junctions"]) {
    if (!j["lights"].get<bool>()) continue;
    ++lit;
    // A lit junction that no light names gets an empty set from the map, so its size of 0 fails
    // the comparison.
    EXPECT_EQ(approachesLit[j["id"].get<int>()].size(), j["segments"].size()) << "junction " << j["id"];
  }
  // Without this, a layout with no lit junctions would pass having checked nothing.
  EXPECT_GT(lit, 50);
}

// Until traffic drives them, every light shows one steady phase: green to traffic along Z,
// red to traffic along X, so no junction is green both ways.
TEST_F(CityLayout, EveryTrafficLightShowsOneLampOfItsLanesColour) {
  LoadScene("City_v2");
  runtime().RunFrames(2);
  // A lamp counts as lit when its emission channels add up to more than 0.1. A missing lamp is
  // reported, while one whose material is missing or has no emission colour reads as black, that
  // is, off.
  const auto lit = [](engine::Transform& post, const char* lamp) {
    engine::Transform* t = post.Find(lamp);
    EXPECT_NE(t, nullptr) << lamp;
    const engine::Material* m = t ? t->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial() : nullptr;
    const engine::Color e = m && m->HasProperty("_EmissionColor") ? m->GetColor("_EmissionColor") : engine::Color::Black();
    return e.r + e.g + e.b > 0.1f;
  };
  const auto& lights = layout_["lights"];
  ASSERT_FALSE(lights.empty());
  for (size_t i = 0; i < lights.size(); ++i) {
    // Posts are matched to the layout by number, so light i in the file must be TrafficLight_i in
    // the scene.
    engine::GameObject* post = engine::GameObject::Find("TrafficLight_" + std::to_string(i));
    ASSERT_NE(post, nullptr) << i;
    const auto* signal = post->GetComponent<engine::TrafficSignal>();
    ASSERT_NE(signal, nullptr) << post->Name();
    EXPECT_EQ(signal->lane, lights[i]["lane"].get<int>());
    const engine::LightColor shown = signal->Shown();
    // Each lamp must be lit exactly when its colour is the one shown. The three checks together
    // therefore catch both a dark lamp that should burn and a second one left on.
    EXPECT_EQ(lit(post->transform(), "Green"), shown == engine::LightColor::Green) << post->Name();
    EXPECT_EQ(lit(post->transform(), "Amber"), shown == engine::LightColor::Amber) << post->Name();
    EXPECT_EQ(lit(post->transform(), "Red"), shown == engine::LightColor::Red) << post->Name();
  }
}

TEST_F(CityLayout, LanesLieOnOpenRoadAndSidewalksAtKerbHeight) {
  LoadScene("City_v2");
  for (const auto& lane : layout_["lanes"]) {
    const engine::Vec3 a = Point(lane["start"]), b = Point(lane["end"]);
    // Both ends and the middle of the straight line between them are probed. For a lane from z 0
    // to z 100 that is 0, 50 and 100.
    for (float t : {0.0f, 0.5f, 1.0f}) {
      const engine::Vec3 p = a + (b - a) * t;
      const std::string surface = SurfaceAt(p.x, p.z);
      ASSERT_TRUE(IsRoad(surface)) << "lane " << lane["id"] << " at " << p.x << "," << p.z << " runs into " << surface;
    }
  }
  for (const auto& area : layout_["walkAreas"]) {
    // Other kinds of walking area are not held to this height check.
    if (area["kind"] != "sidewalk") continue;
    const auto& r = area["rect"];
    float height = -1;
    // The rectangle holds x, z of one corner and then of the opposite one, so the averages give
    // its centre: {10, 20, 14, 60} is probed at x 12, z 40. If the ray meets nothing, the height
    // stays at -1.
    SurfaceAt((r[0].get<float>() + r[2].get<float>()) * 0.5f, (r[1].get<float>() + r[3].get<float>()) * 0.5f, &height);
    ASSERT_NEAR(height, area["height"].get<float>(), 0.01f);
  }
}

TEST_F(CityLayout, SitesAndSpawnPointsAreInTheScene) {
  LoadScene("City_v2");
  std::set<std::string> sites;
  for (const auto& s : layout_["sites"]) sites.insert(s["name"]);
  // The sets must be equal, so a new site in the layout fails here until its name is added, just
  // as a lost one does.
  EXPECT_EQ(sites, (std::set<std::string>{"CheckpointCourse", "DragStrip", "FuelStation", "ParkingArea", "RepairShop"}));
  for (const char* path : {"Sites/FuelStation", "Sites/RepairShop", "Sites/ParkingArea", "Sites/DragStrip/Start",
                           "Sites/DragStrip/Finish"})
    EXPECT_NE(engine::GameObject::Find("World")->transform().Find(path), nullptr) << path;
  for (const char* path : {"FuelStation", "RepairShop", "DragRace/Strip_0/Finish", "CheckpointRun/Gate_00"})
    EXPECT_NE(engine::GameObject::Find("Activities")->transform().Find(path), nullptr) << path;
  // The names come from the layout, so a spawn point added there must also exist under
  // SpawnPoints.
  for (const auto& s : layout_["spawnPoints"])
    EXPECT_NE(engine::GameObject::Find("SpawnPoints")->transform().Find(s["name"].get<std::string>()), nullptr)
        << s["name"];
}

TEST_F(CityLayout, DragStripIsAClearStraightOfMoreThanOneAndAHalfKilometres) {
  LoadScene("City_v2");
  const nlohmann::json* strip = nullptr;
  for (const auto& s : layout_["sites"])
    if (s["name"] == "DragStrip") strip = &s;
  ASSERT_NE(strip, nullptr);
  const engine::Vec3 start = Point((*strip)["points"][0]), finish = Point((*strip)["points"][1]);
  EXPECT_GT(glm::distance(start, finish), 1500.0f);
  // Room to brake after the finish as well.
  const engine::Vec3 end = finish + glm::normalize(finish - start) * 100.0f;
  // The steps are fractions of the length: on 1600 m, braking room included, there is a probe
  // every 8 m.
  for (float t = 0; t <= 1; t += 0.005f) {
    const engine::Vec3 p = start + (end - start) * t;
    float height = -1;
    ASSERT_EQ(SurfaceAt(p.x, p.z, &height), "Strip") << "at x " << p.x;
    ASSERT_NEAR(height, 0, 0.001f);
  }
  // Covers the gaps between the probes. The line runs half a metre up so that it does not touch
  // the strip itself, which lies at height 0.
  EXPECT_FALSE(engine::Physics::Linecast(start + engine::Vec3(0, 0.5f, 0), end + engine::Vec3(0, 0.5f, 0)))
      << "something stands on the strip";
}

}  // namespace
