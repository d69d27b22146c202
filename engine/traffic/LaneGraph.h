#pragma once
// The roads of a map as the traffic sees them, read from its layout file
// (generated/layouts/<Map>.json): directed lanes with speed limits and stop lines, the
// connections that join them through junctions with their turn paths and the pairs of
// paths that cross, traffic-light posts, and a walk graph for people (the middle of every
// sidewalk ring, and crossings over the roads at the crosswalks).
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

enum class TurnKind { Straight, Left, Right };

// A polyline with the distance along it at each point.
struct LanePath {
  std::vector<Vec3> points;
  std::vector<float> along;  // m from the first point
  float Length() const { return along.empty() ? 0.f : along.back(); }
  void Set(std::vector<Vec3> p);
  Vec3 PointAt(float s) const;
  Vec3 DirectionAt(float s) const;
  // Distance along the path of the point nearest `p`, and its squared distance from it.
  float Project(const Vec3& p, float* squaredDistance = nullptr) const;
};

struct TrafficLane {
  int id = -1;
  int fromJunction = -1, toJunction = -1;
  int index = 0;              // 0 next to the centre of the road
  LanePath path;              // start to end
  float speedLimit = 13.9f;   // m/s
  float stopAt = 0;           // m from the start to the stop line
  int phase = -1;             // light phase that lets it go, -1 where its junction has no lights
  std::vector<int> exits;     // connections leaving its end
};

struct TrafficConnection {
  int id = -1;
  int junction = -1;
  int fromLane = -1, toLane = -1;
  TurnKind turn = TurnKind::Straight;
  LanePath path;
  std::vector<int> conflicts;  // connections of the junction whose paths cross or merge with this one
  std::vector<float> clearAt;  // per conflict: m along this path past which a car's rear is out of its way
};

struct TrafficJunction {
  int id = -1;
  Vec3 center{0.f};
  Vec2 size{0.f};  // m along x and z
  bool lights = false;
};

struct SignalPost {
  int junction = -1;
  int lane = -1;
  int phase = 0;
  Vec3 position{0.f};
};

struct FloorRect {
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  bool Contains(float x, float z, float margin = 0) const {
    return x >= minX - margin && x <= maxX + margin && z >= minZ - margin && z <= maxZ + margin;
  }
};

struct WalkNode {
  Vec3 position{0.f};
  std::vector<int> edges;
};

struct WalkEdge {
  int a = -1, b = -1;
  int junction = -1;  // crossings: the junction beside the crosswalk
  int phase = -1;     // crossings: the light phase of the traffic it crosses
  bool crossing = false;
  int Other(int node) const { return node == a ? b : a; }
};

class LaneGraph {
 public:
  // False with `error` when the file cannot be read or is malformed.
  bool Read(const std::filesystem::path& file, std::string& error);
  bool Load(const nlohmann::json& layout, std::string& error);

  std::vector<TrafficLane> lanes;
  std::vector<TrafficConnection> connections;
  std::vector<TrafficJunction> junctions;
  std::vector<SignalPost> signals;
  std::vector<FloorRect> roads;      // paved surfaces cars may use
  std::vector<FloorRect> walkways;   // sidewalks, plazas and crosswalks
  std::vector<WalkNode> walkNodes;
  std::vector<WalkEdge> walkEdges;

  bool OnRoad(const Vec3& p, float margin = 0) const;
  bool OnWalkway(const Vec3& p, float margin = 0) const;
  // The lane whose middle line passes nearest `p` among those heading within 60° of
  // `heading` (any heading when it is zero); -1 when the graph has no lanes.
  int NearestLane(const Vec3& p, const Vec3& heading, float* along = nullptr) const;
  int NearestWalkNode(const Vec3& p) const;
  // The sidewalk edge (not a crossing) whose line passes nearest `p`, or -1.
  int NearestWalkEdge(const Vec3& p) const;

 private:
  void FindConflicts();
  void BuildWalkGraph(const nlohmann::json& layout);
  int AddWalkNode(const Vec3& p);
};

}  // namespace engine
