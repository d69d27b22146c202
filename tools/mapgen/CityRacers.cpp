#include "tools/mapgen/CityRacers.h"

#include <cstdlib>
#include <iterator>
#include <utility>
#include <string>

#include "tools/cargen/CarTemplate.h"
#include "tools/mapgen/MapLayers.h"
#include "tools/scenekit/Components.h"

namespace mapgen {
namespace {

using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;

constexpr int kIgnoreRaycast = 2;     // zones stay out of the game's rays
// The blocks it laps (x and z road lines of two opposite corners): north-east of the
// centre, clear of the start, the checkpoint course and the map's edges.
constexpr int kLoop[4] = {10, 10, 12, 12};
constexpr float kCornerSpeed = 30.f;  // km/h through the loop's corners
constexpr float kTopSpeed = 70.f;     // km/h
constexpr int kRacerLook = 2;
// The rays look for what stands in the way, not for the road and kerbs under them.
constexpr int kObstacles = ~((1 << kLayerTerrain) | (1 << kIgnoreRaycast));

std::string Numbered(const std::string& name, size_t i) { return name + (i < 10 ? "_0" : "_") + std::to_string(i); }

}  // namespace

void AddCityRacers(const CityLayout& city, scenekit::SceneFile& scene) {
  const auto xLine = [&](int i) -> const RoadLine& { return city.lines[static_cast<size_t>(i)]; };
  const auto zLine = [&](int i) -> const RoadLine& { return city.lines[static_cast<size_t>(city.xLineCount + i)]; };
  const int zLines = static_cast<int>(city.lines.size()) - city.xLineCount;
  if (city.xLineCount <= kLoop[3] || zLines <= kLoop[2]) return;
  SceneNode& racers = scene.Add("AIRacers");

  // Anticlockwise round the blocks, a waypoint half way along each block's side, on the
  // kerb lane.
  const int x0 = kLoop[0], z0 = kLoop[1], x1 = kLoop[2], z1 = kLoop[3];
  const std::pair<int, int> corners[] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}, {x0, z0}};
  SceneNode& loop = racers.Add("RacerLoop");
  nlohmann::json waypoints = nlohmann::json::array();
  Vec3 start, startHeading;
  for (size_t c = 0; c + 1 < std::size(corners); ++c) {
    const auto [ax, az] = corners[c];
    const auto [bx, bz] = corners[c + 1];
    const int sx = (bx > ax) - (bx < ax), sz = (bz > az) - (bz < az);
    const RoadLine& road = sx != 0 ? xLine(az) : zLine(ax);
    const float lane = road.median * 0.5f + road.laneWidth * (static_cast<float>(road.lanesPerDirection) - 0.5f);
    const Vec3 heading{static_cast<float>(sx), 0, static_cast<float>(sz)};
    const Vec3 right{heading.z, 0, -heading.x};
    for (int i = 0; i < std::abs(bx - ax) + std::abs(bz - az); ++i) {
      const float x = sx != 0 ? (zLine(ax + sx * i).coord + zLine(ax + sx * (i + 1)).coord) * 0.5f : road.coord;
      const float z = sz != 0 ? (xLine(az + sz * i).coord + xLine(az + sz * (i + 1)).coord) * 0.5f : road.coord;
      const Vec3 at{x + right.x * lane, 0, z + right.z * lane};
      if (waypoints.empty()) {
        start = at;
        startHeading = heading;
      }
      waypoints.push_back(ObjectRef(loop.Add(Numbered("Waypoint", waypoints.size())).At(at)));
    }
  }
  loop.Component("Dravik_AIWaypointsContainer") = {{"waypoints", waypoints}};

  SceneNode& zones = racers.Add("BrakeZones");
  nlohmann::json zoneRefs = nlohmann::json::array();
  for (size_t c = 0; c + 1 < std::size(corners); ++c) {
    const Vec3 at{zLine(corners[c].first).coord, 2, xLine(corners[c].second).coord};
    SceneNode& zone = zones.Add(Numbered("BrakeZone", c)).At(at).OnLayer(kIgnoreRaycast);
    scenekit::AddBoxCollider(zone, {}, {36, 4, 36}, true);
    zone.Component("Dravik_AIBrakeZone") = {{"targetSpeed", kCornerSpeed}};
    zoneRefs.push_back(ObjectRef(zone));
  }
  zones.Component("Dravik_AIBrakeZonesContainer") = {{"brakeZones", zoneRefs}};

  // On its lane at the first waypoint, heading round to the second.
  SceneNode& racer = racers.Add("Racer")
                         .At({start.x, 0.3f, start.z})
                         .Rotated({0, scenekit::YawOf(startHeading), 0})
                         .Tagged("AIRacer");
  racer.templateName = cargen::CarTemplateName(kRacerLook);
  // Driven from the start, so never taken for the player's car.
  racer.overrides.push_back({{"path", ""}, {"type", "Dravik_CarControllerV3"}, {"fields", {{"externalController", true}}}});
  racer.Component("Dravik_AICarController") = {{"waypointsContainer", ObjectRef(loop)},
                                              {"currentWaypoint", 1},
                                              {"obstacleLayers", kObstacles},
                                              {"limitSpeed", true},
                                              {"maximumSpeed", kTopSpeed}};
}

}  // namespace mapgen
