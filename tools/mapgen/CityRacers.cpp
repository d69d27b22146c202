#include "tools/mapgen/CityRacers.h"

#include <cmath>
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
constexpr float kLaneOffset = 4.f;    // m right of the road's middle
constexpr float kCornerSpeed = 30.f;  // km/h through the loop's corners
constexpr float kTopSpeed = 70.f;     // km/h
constexpr int kRacerLook = 2;
// The rays look for what stands in the way, not for the road and kerbs under them.
constexpr int kObstacles = ~((1 << kLayerTerrain) | (1 << kIgnoreRaycast));

Vec3 RightOf(float yawDegrees) {
  const float yaw = yawDegrees * 3.14159265f / 180.f;
  return {std::cos(yaw), 0, -std::sin(yaw)};
}

std::string Numbered(const std::string& name, size_t i) { return name + (i < 10 ? "_0" : "_") + std::to_string(i); }

}  // namespace

void AddCityRacers(const CityLayout& city, scenekit::SceneFile& scene) {
  const Site* course = nullptr;
  for (const Site& site : city.sites)
    if (site.name == "CheckpointCourse") course = &site;
  if (course == nullptr || course->points.size() < 3) return;
  SceneNode& racers = scene.Add("AIRacers");

  SceneNode& loop = racers.Add("RacerLoop");
  nlohmann::json waypoints = nlohmann::json::array();
  for (size_t i = 0; i < course->points.size(); ++i) {
    const Vec3 p = course->points[i];
    const Vec3 right = RightOf(course->yaws[i]);
    SceneNode& w = loop.Add(Numbered("Waypoint", i)).At({p.x + right.x * kLaneOffset, 0, p.z + right.z * kLaneOffset});
    waypoints.push_back(ObjectRef(w));
  }
  loop.Component("Dravik_AIWaypointsContainer") = {{"waypoints", waypoints}};

  SceneNode& zones = racers.Add("BrakeZones");
  nlohmann::json zoneRefs = nlohmann::json::array();
  const Rect& a = course->area;
  const Vec3 corners[] = {{a.minX, 2, a.minZ}, {a.maxX, 2, a.minZ}, {a.maxX, 2, a.maxZ}, {a.minX, 2, a.maxZ}};
  for (size_t i = 0; i < 4; ++i) {
    SceneNode& zone = zones.Add(Numbered("BrakeZone", i)).At(corners[i]).OnLayer(kIgnoreRaycast);
    scenekit::AddBoxCollider(zone, {}, {36, 4, 36}, true);
    zone.Component("Dravik_AIBrakeZone") = {{"targetSpeed", kCornerSpeed}};
    zoneRefs.push_back(ObjectRef(zone));
  }
  zones.Component("Dravik_AIBrakeZonesContainer") = {{"brakeZones", zoneRefs}};

  // On its lane half way along the loop's first side, heading round.
  const Vec3 start = course->points[1];
  const Vec3 right = RightOf(course->yaws[1]);
  SceneNode& racer = racers.Add("Racer")
                         .At({start.x + right.x * kLaneOffset, 0.3f, start.z + right.z * kLaneOffset})
                         .Rotated({0, course->yaws[1], 0})
                         .Tagged("AIRacer");
  racer.templateName = cargen::CarTemplateName(kRacerLook);
  // Driven from the start, so never taken for the player's car.
  racer.overrides.push_back({{"path", ""}, {"type", "Dravik_CarControllerV3"}, {"fields", {{"externalController", true}}}});
  racer.Component("Dravik_AICarController") = {{"waypointsContainer", ObjectRef(loop)},
                                              {"currentWaypoint", 2},
                                              {"obstacleLayers", kObstacles},
                                              {"limitSpeed", true},
                                              {"maximumSpeed", kTopSpeed}};
}

}  // namespace mapgen
