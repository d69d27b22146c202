/*
 * Flattens the city plan into one JSON object, a list per kind of item, without changing the plan.
 * Entries keep the plan's order and none is skipped, because lanes, connections and lights refer
 * to other items by number; filtering or sorting a list here would break those links.
 */
#include "tools/mapgen/LayoutJson.h"

#include "tools/scenekit/SceneNode.h"

namespace mapgen {
namespace {

using scenekit::ToJson;

nlohmann::json RectJson(const Rect& r) { return nlohmann::json::array({r.minX, r.minZ, r.maxX, r.maxZ}); }

const char* TurnName(Turn t) {
  switch (t) {
    case Turn::Straight: return "straight";
    case Turn::Left: return "left";
    case Turn::Right: return "right";
  }
  // Reached only by a value outside the enum; the cases have no default, so a compiler can warn
  // when a new turn lacks a name.
  return "straight";
}

const char* WalkName(WalkKind k) {
  switch (k) {
    case WalkKind::Sidewalk: return "sidewalk";
    case WalkKind::Crosswalk: return "crosswalk";
    case WalkKind::Park: return "park";
    case WalkKind::Plaza: return "plaza";
  }
  return "sidewalk";
}

}  // namespace

nlohmann::json LayoutJson(const CityLayout& city, const std::string& map) {
  nlohmann::json out;
  out["map"] = map;
  // The map is a square centred on the origin: a halfSize of 500 gives [-500, -500, 500, 500].
  out["bounds"] = RectJson({-city.halfSize, -city.halfSize, city.halfSize, city.halfSize});
  // The chained assignment yields a reference into the output, so the pushes below land there.
  // Starting from an array also makes an empty list come out as [] rather than null.
  auto& junctions = out["junctions"] = nlohmann::json::array();
  for (const Junction& j : city.junctions)
    junctions.push_back({{"id", j.id}, {"center", ToJson(j.center)}, {"size", {j.sizeX, j.sizeZ}},
                         {"lights", j.hasLights}, {"segments", j.segments}});
  // Paved surfaces cars may use: road segments kerb to kerb, junction squares, the drag strip.
  auto& roads = out["roads"] = nlohmann::json::array();
  for (const Segment& s : city.segments) {
    const RoadLine& line = city.LineOf(s);
    // Start and end run along the centre line, so the rect widens by half the road width across
    // it. A road along X from x 10 to 90 at z 0, 8 m wide, gives [10, -4, 90, 4]. Nothing is
    // swapped here: start must have the lower coordinate for min to come before max.
    const float half = line.Width() * 0.5f;
    roads.push_back({{"rect", RectJson(line.alongX ? Rect{s.start.x, s.start.z - half, s.end.x, s.end.z + half}
                                                  : Rect{s.start.x - half, s.start.z, s.end.x + half, s.end.z})}});
  }
  // The doubled braces make an object with the key "rect"; a single pair would be pushed as a
  // two-element array.
  for (const Junction& j : city.junctions)
    roads.push_back({{"rect", RectJson({j.center.x - j.sizeX * 0.5f, j.center.z - j.sizeZ * 0.5f,
                                        j.center.x + j.sizeX * 0.5f, j.center.z + j.sizeZ * 0.5f})}});
  // Road entries carry no kind, only their order: with 3 segments and 2 junctions, entries 0 to 2
  // are segments, 3 and 4 junctions, 5 the strip and 6 its access.
  roads.push_back({{"rect", RectJson(city.dragStrip)}});
  roads.push_back({{"rect", RectJson(city.dragAccess)}});
  auto& lanes = out["lanes"] = nlohmann::json::array();
  // The stopLine value is one constant shared by all lanes, repeated in each entry so that a
  // reader needs no outside number.
  for (const Lane& l : city.lanes)
    lanes.push_back({{"id", l.id}, {"segment", l.segment}, {"index", l.index}, {"from", l.fromJunction},
                     {"to", l.toJunction}, {"start", ToJson(l.start)}, {"end", ToJson(l.end)},
                     {"speedLimit", l.speedLimit}, {"stopLine", Lane::kStopLineBack}});
  auto& connections = out["connections"] = nlohmann::json::array();
  for (const LaneConnection& c : city.connections) {
    nlohmann::json path = nlohmann::json::array();
    for (const Vec3& p : c.path) path.push_back(ToJson(p));
    connections.push_back({{"junction", c.junction}, {"from", c.fromLane}, {"to", c.toLane},
                           {"turn", TurnName(c.turn)}, {"path", std::move(path)}});
  }
  auto& lights = out["lights"] = nlohmann::json::array();
  for (const TrafficLight& l : city.lights)
    lights.push_back({{"junction", l.junction}, {"lane", l.lane}, {"position", ToJson(l.position)}, {"yaw", l.yaw},
                      {"phase", l.phase}});
  auto& walk = out["walkAreas"] = nlohmann::json::array();
  for (const WalkArea& w : city.walkAreas)
    walk.push_back({{"kind", WalkName(w.kind)}, {"rect", RectJson(w.rect)}, {"height", w.height}});
  // Kerb-to-kerb pads with the lot inside their sidewalk ring.
  auto& blocks = out["blocks"] = nlohmann::json::array();
  // Height comes from the city's single kerb height, so it is the same for each block.
  for (const Block& b : city.blocks)
    blocks.push_back({{"pad", RectJson(b.pad)}, {"lot", RectJson(b.lot)}, {"use", b.use}, {"height", city.kerbHeight}});
  auto& sites = out["sites"] = nlohmann::json::array();
  for (const Site& s : city.sites) {
    // Points and yaws go out as two separate lists, so matching them by index relies on the plan
    // filling both in the same order.
    nlohmann::json points = nlohmann::json::array();
    for (const Vec3& p : s.points) points.push_back(ToJson(p));
    sites.push_back({{"name", s.name}, {"area", RectJson(s.area)}, {"entry", ToJson(s.entry)},
                     {"entryYaw", s.entryYaw}, {"points", std::move(points)}, {"yaws", s.yaws}});
  }
  auto& spawns = out["spawnPoints"] = nlohmann::json::array();
  for (const SpawnPoint& s : city.spawnPoints)
    spawns.push_back({{"name", s.name}, {"position", ToJson(s.position)}, {"yaw", s.yaw}});
  return out;
}

}  // namespace mapgen
