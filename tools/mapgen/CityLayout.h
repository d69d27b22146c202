#pragma once
// The city's plan as plain data: a grid of streets and avenues, its junctions, lanes and
// how they connect, traffic lights, walkable areas, building plots, a park, activity sites
// and spawn points. The scene builder turns it into objects; later systems (traffic,
// pedestrians, activities) read the same plan from the map's layout file.
#include <string>
#include <vector>

#include "tools/scenekit/Geometry.h"

namespace mapgen {

using scenekit::Rect;
using scenekit::Vec3;

// A straight road line running the whole grid, along X (constant z) or along Z (constant x).
struct RoadLine {
  bool alongX = false;
  float coord = 0;        // m: the z of an X line, the x of a Z line
  int lanesPerDirection = 1;
  float laneWidth = 3.5f; // m
  float median = 0;       // m, painted or raised strip between the directions
  float sidewalk = 3;     // m, each side
  bool avenue = false;
  float Width() const { return 2 * lanesPerDirection * laneWidth + median; }
};

struct Junction {
  int id = -1;
  int xLine = -1, zLine = -1;  // indices into the X-running and Z-running lines
  Vec3 center;
  float sizeX = 0, sizeZ = 0;  // m, paved square where the roads cross
  bool hasLights = false;
  std::vector<int> segments;   // segments that touch it
};

// The road between two neighbouring junctions of one line.
struct Segment {
  int id = -1;
  int line = -1;          // index into CityLayout::lines
  int from = -1, to = -1; // junction ids, `from` at the lower coordinate
  Vec3 start, end;        // centre line, trimmed to the junction edges
};

// One lane of a segment, in its driving direction. index 0 runs next to the centre.
struct Lane {
  int id = -1;
  int segment = -1;
  int index = 0;
  int fromJunction = -1, toJunction = -1;
  Vec3 start, end;        // centre of the lane from junction edge to junction edge
  static constexpr float kCrosswalkDepth = 4;  // m of each end a crosswalk takes; traffic stops before it
  float speedLimit = 50;  // km/h
  // m back from `end` to the stop line, in front of the crosswalk.
  static constexpr float kStopLineBack = kCrosswalkDepth + 0.6f;
};

enum class Turn { Straight, Left, Right };

// A path through a junction from the end of one lane to the start of another.
struct LaneConnection {
  int junction = -1;
  int fromLane = -1, toLane = -1;
  Turn turn = Turn::Straight;
  std::vector<Vec3> path;  // from the stop line to the next lane's start
};

struct TrafficLight {
  int junction = -1;
  int lane = -1;          // the incoming lane it controls (the kerb-side one of its approach)
  Vec3 position;          // foot of the pole, on the kerb
  float yaw = 0;          // degrees; the lamps face the approaching traffic
  int phase = 0;          // 0: traffic along Z, 1: traffic along X
};

enum class WalkKind { Sidewalk, Crosswalk, Park, Plaza };

struct WalkArea {
  WalkKind kind = WalkKind::Sidewalk;
  Rect rect;
  float height = 0;       // m, surface height
};

struct Building {
  Rect footprint;
  float height = 10;      // m
  int style = 0;          // facade palette index
};

// A raised block: sidewalk ring plus the lot inside it.
struct Block {
  int bx = 0, bz = 0;
  Rect pad;               // kerb to kerb
  Rect lot;               // inside the sidewalks
  std::string use;        // "Buildings", "Park", "FuelStation", "RepairShop", "ParkingArea"
};

struct Site {
  std::string name;       // "FuelStation", "RepairShop", "ParkingArea", "DragStrip", "CheckpointCourse"
  Rect area;
  Vec3 entry;             // where a car arrives
  float entryYaw = 0;
  std::vector<Vec3> points;  // drag strip: start, finish; checkpoints: the gates in order
  std::vector<float> yaws;   // heading at each point
};

struct SpawnPoint {
  std::string name;
  Vec3 position;
  float yaw = 0;
};

struct Tree {
  Vec3 position;
  float height = 6;
};

struct CityLayout {
  float halfSize = 0;     // m, the grid spans -halfSize..halfSize on both axes
  float kerbHeight = 0.15f;
  std::vector<RoadLine> lines;  // the X-running lines first, then the Z-running ones
  int xLineCount = 0;
  std::vector<Junction> junctions;
  std::vector<Segment> segments;
  std::vector<Lane> lanes;
  std::vector<LaneConnection> connections;
  std::vector<TrafficLight> lights;
  std::vector<WalkArea> walkAreas;
  std::vector<Block> blocks;
  std::vector<Building> buildings;
  std::vector<Tree> trees;
  std::vector<Site> sites;
  std::vector<SpawnPoint> spawnPoints;
  Rect dragStrip;         // the long straight south of the grid
  Rect dragAccess;        // the road that joins it to the grid

  const RoadLine& LineOf(const Segment& s) const { return lines[static_cast<size_t>(s.line)]; }
};

// The same seed always gives the same city.
CityLayout BuildCityLayout(unsigned seed = 7);

}  // namespace mapgen
