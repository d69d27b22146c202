/*
 * Works out the whole city from a seed as plain data: roads, junctions, lanes and the ways between
 * them, lights, blocks, buildings, walk areas, sites and spawn points. A Builder fills one
 * CityLayout in steps of a fixed order, since later steps read what earlier ones stored. The ids
 * of junctions, segments and lanes are their positions in the layout's vectors, so these are only
 * appended to. X runs east and Z north from the city's centre, and traffic keeps to the right. The
 * seed affects only the buildings and the trees.
 */
#include "tools/mapgen/CityLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>

namespace mapgen {
namespace {

// Sixteen blocks of 150 m make 2400 m a side, from -1200 to 1200, with 17 lines on each axis.
constexpr int kBlocks = 16;          // per side
constexpr float kPitch = 150;        // m between neighbouring road lines
constexpr float kCrosswalkDepth = Lane::kCrosswalkDepth;
// Avenue line indices (both axes); the rest are two-lane streets.
const std::set<int> kAvenues = {0, 8, 16};
// The park covers a 2 x 2 square of blocks; the streets inside it are left out.
constexpr int kParkX = 9, kParkZ = 9;

// Spreads the lines evenly about 0: index 0 lies at -1200, 8 at 0 and 16 at 1200. A street keeps
// the defaults of RoadLine, and an avenue overrides them.
RoadLine MakeLine(bool alongX, int index) {
  RoadLine line;
  line.alongX = alongX;
  line.coord = -kBlocks * kPitch * 0.5f + kPitch * static_cast<float>(index);
  line.avenue = kAvenues.count(index) > 0;
  if (line.avenue) {
    line.lanesPerDirection = 2;
    line.median = 2;
    line.sidewalk = 4;
  }
  return line;
}

// Indices outside the grid, such as -1, are simply not park, so SegmentRemoved may ask about the
// far side of a border road.
bool InPark(int bx, int bz) { return bx >= kParkX && bx <= kParkX + 1 && bz >= kParkZ && bz <= kParkZ + 1; }

// A segment of line `index` between crossing lines a and a+1 is left out when both of its
// sides are park.
bool SegmentRemoved(bool alongX, int index, int a) {
  // An X line at z index `index` separates blocks (a, index-1) and (a, index).
  if (alongX) return InPark(a, index - 1) && InPark(a, index);
  return InPark(index - 1, a) && InPark(index, a);
}

// The curve leaves p0 towards p1 and reaches p2 from the direction of p1. At t = 0.5 the weights
// are 0.25, 0.5 and 0.25.
Vec3 Bezier(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Where the line p + a·t meets the line q - b·s on the ground; p when they are parallel.
Vec3 Corner(const Vec3& p, const Vec3& a, const Vec3& q, const Vec3& b) {
  // Cramer's rule on x and z. For p (0, 0) heading north and q (5, 7) heading east, det is -1, t
  // is 7 and the corner is (0, 7).
  const float det = a.x * b.z - a.z * b.x;
  if (std::fabs(det) < 1e-6f) return p;
  const Vec3 d = q - p;
  const float t = (d.x * b.z - d.z * b.x) / det;
  return p + a * t;
}

// Good for a single Build, which moves the finished layout out of the object.
class Builder {
 public:
  explicit Builder(unsigned seed) : rng_(seed) {}

  CityLayout Build() {
    city_.halfSize = kBlocks * kPitch * 0.5f;
    for (int i = 0; i <= kBlocks; ++i) city_.lines.push_back(MakeLine(true, i));
    // Taken while only the X lines are stored; ZLine adds it to reach the second half of the
    // vector.
    city_.xLineCount = static_cast<int>(city_.lines.size());
    for (int i = 0; i <= kBlocks; ++i) city_.lines.push_back(MakeLine(false, i));
    // The order matters: Segments also creates the junctions, Lanes follows the segments,
    // Connections and Lights read the lanes, and SpawnPoints comes last because it goes through
    // the sites and blocks.
    Segments();
    Lanes();
    Connections();
    Lights();
    Blocks();
    Crosswalks();
    DragStrip();
    CheckpointCourse();
    SpawnPoints();
    return std::move(city_);
  }

 private:
  const RoadLine& XLine(int i) const { return city_.lines[static_cast<size_t>(i)]; }
  const RoadLine& ZLine(int i) const { return city_.lines[static_cast<size_t>(city_.xLineCount + i)]; }

  int JunctionAt(int xi, int zi) {
    const auto key = std::make_pair(xi, zi);
    if (auto it = junctionIds_.find(key); it != junctionIds_.end()) return it->second;
    Junction j;
    j.id = static_cast<int>(city_.junctions.size());
    j.xLine = xi;
    j.zLine = zi;
    // A Z line has a fixed x, so it gives the centre's x and the size along X; the X line gives
    // the other two.
    j.center = {ZLine(zi).coord, 0, XLine(xi).coord};
    j.sizeX = ZLine(zi).Width();
    j.sizeZ = XLine(xi).Width();
    city_.junctions.push_back(j);
    junctionIds_[key] = j.id;
    return j.id;
  }

  void Segments() {
    for (int line = 0; line < static_cast<int>(city_.lines.size()); ++line) {
      const RoadLine& road = city_.lines[static_cast<size_t>(line)];
      const int index = road.alongX ? line : line - city_.xLineCount;
      for (int a = 0; a < kBlocks; ++a) {
        if (SegmentRemoved(road.alongX, index, a)) continue;
        Segment s;
        s.id = static_cast<int>(city_.segments.size());
        s.line = line;
        if (road.alongX) {
          s.from = JunctionAt(index, a);
          s.to = JunctionAt(index, a + 1);
          // Segments run towards larger x or z and stop at the edges of the crossing roads, so
          // each is 150 m less half of both crossing widths.
          s.start = {ZLine(a).coord + ZLine(a).Width() * 0.5f, 0, road.coord};
          s.end = {ZLine(a + 1).coord - ZLine(a + 1).Width() * 0.5f, 0, road.coord};
        } else {
          s.from = JunctionAt(a, index);
          s.to = JunctionAt(a + 1, index);
          s.start = {road.coord, 0, XLine(a).coord + XLine(a).Width() * 0.5f};
          s.end = {road.coord, 0, XLine(a + 1).coord - XLine(a + 1).Width() * 0.5f};
        }
        city_.junctions[static_cast<size_t>(s.from)].segments.push_back(s.id);
        city_.junctions[static_cast<size_t>(s.to)].segments.push_back(s.id);
        city_.segments.push_back(s);
      }
    }
  }

  void Lanes() {
    for (const Segment& s : city_.segments) {
      const RoadLine& road = city_.LineOf(s);
      const Vec3 along = scenekit::Normalized(s.end - s.start);
      for (int dir = 0; dir < 2; ++dir) {
        const bool forward = dir == 0;
        const Vec3 heading = forward ? along : along * -1.0f;
        const Vec3 right = scenekit::RightOf(heading);
        for (int k = 0; k < road.lanesPerDirection; ++k) {
          Lane lane;
          lane.id = static_cast<int>(city_.lanes.size());
          lane.segment = s.id;
          lane.index = k;
          // Lane 0 lies next to the median and the highest index at the kerb. With an avenue's 2 m
          // median the centres are 1 m plus 0.5 or 1.5 lane widths from the road's centre line. As
          // right is taken from the lane's own heading, the two directions fall on opposite sides.
          const Vec3 offset = right * (road.median * 0.5f + (static_cast<float>(k) + 0.5f) * road.laneWidth);
          lane.start = (forward ? s.start : s.end) + offset;
          lane.end = (forward ? s.end : s.start) + offset;
          lane.fromJunction = forward ? s.from : s.to;
          lane.toJunction = forward ? s.to : s.from;
          lane.speedLimit = road.avenue ? 70.0f : 50.0f;
          city_.lanes.push_back(lane);
        }
      }
    }
  }

  int LanesPerDirection(const Lane& lane) const {
    return city_.LineOf(city_.segments[static_cast<size_t>(lane.segment)]).lanesPerDirection;
  }

  // Roads follow the axes, so the dot products are 1, 0 or -1, and 0.7 parts them with room for
  // rounding. A reversal would come out as Left, which is why Connections first leaves out the
  // segment the car came on.
  static Turn TurnBetween(const Vec3& in, const Vec3& out) {
    if (Dot(in, out) > 0.7f) return Turn::Straight;
    return Dot(out, scenekit::RightOf(in)) > 0.7f ? Turn::Right : Turn::Left;
  }

  // Lane discipline: right turns from the kerb lane into the kerb lane, left turns from
  // the inner lane into the inner lane, straight on lane to lane.
  bool Allowed(const Lane& a, const Lane& b, Turn turn) const {
    const int inCount = LanesPerDirection(a), outCount = LanesPerDirection(b);
    switch (turn) {
      case Turn::Straight: return std::min(a.index, outCount - 1) == b.index;
      // The last index is the kerb lane on either road, so lane 1 of an avenue may turn into lane
      // 0 of a road with one lane each way.
      case Turn::Right: return a.index == inCount - 1 && b.index == outCount - 1;
      case Turn::Left: return a.index == 0 && b.index == 0;
    }
    return false;
  }

  void Connect(int junction, const Lane& a, const Lane& b, Turn turn) {
    const Vec3 da = scenekit::Normalized(a.end - a.start), db = scenekit::Normalized(b.end - b.start);
    LaneConnection c;
    c.junction = junction;
    c.fromLane = a.id;
    c.toLane = b.id;
    c.turn = turn;
    if (turn == Turn::Straight) {
      c.path = {a.end, b.start};
    } else {
      // The lines of the two lanes cross at the curve's control point, so the path bends from one
      // heading to the other without a kink. Its seven points include both lane ends.
      const Vec3 corner = Corner(a.end, da, b.start, db);
      constexpr int kSteps = 6;
      for (int i = 0; i <= kSteps; ++i) c.path.push_back(Bezier(a.end, corner, b.start, static_cast<float>(i) / kSteps));
    }
    city_.connections.push_back(std::move(c));
  }

  void Connections() {
    std::vector<std::vector<int>> incoming(city_.junctions.size()), outgoing(city_.junctions.size());
    for (const Lane& lane : city_.lanes) {
      incoming[static_cast<size_t>(lane.toJunction)].push_back(lane.id);
      outgoing[static_cast<size_t>(lane.fromJunction)].push_back(lane.id);
    }
    for (const Junction& j : city_.junctions) {
      for (int in : incoming[static_cast<size_t>(j.id)]) {
        const Lane& a = city_.lanes[static_cast<size_t>(in)];
        const Vec3 da = scenekit::Normalized(a.end - a.start);
        // The pointers stay valid because Connect appends to the connections and not to the lanes.
        std::vector<std::pair<const Lane*, Turn>> options;  // every way on but back
        for (int out : outgoing[static_cast<size_t>(j.id)]) {
          const Lane& b = city_.lanes[static_cast<size_t>(out)];
          if (b.segment != a.segment) options.emplace_back(&b, TurnBetween(da, scenekit::Normalized(b.end - b.start)));
        }
        bool connected = false;
        for (const auto& [b, turn] : options) {
          if (!Allowed(a, *b, turn)) continue;
          Connect(j.id, a, *b, turn);
          connected = true;
        }
        // Where discipline leaves a lane no way on (a corner reached on the wrong lane), it
        // may turn into the matching lane of any road it meets.
        if (connected) continue;
        // At a corner of the city, lane 0 of an avenue that can only turn right gets lane 0 of the
        // other avenue this way.
        for (const auto& [b, turn] : options)
          if (std::min(a.index, LanesPerDirection(*b) - 1) == b->index) Connect(j.id, a, *b, turn);
      }
    }
  }

  void Lights() {
    for (Junction& j : city_.junctions) {
      const bool onAvenue = XLine(j.xLine).avenue || ZLine(j.zLine).avenue;
      // The city's four corners join only two segments, so they get no lights although avenues
      // meet there.
      j.hasLights = onAvenue && j.segments.size() >= 3;
      if (!j.hasLights) continue;
      for (const Lane& lane : city_.lanes) {
        // The kerb lane stands for its whole approach, which gives one light for each road
        // arriving.
        if (lane.toJunction != j.id || lane.index != LanesPerDirection(lane) - 1) continue;
        const RoadLine& road = city_.LineOf(city_.segments[static_cast<size_t>(lane.segment)]);
        const Vec3 heading = scenekit::Normalized(lane.end - lane.start);
        TrafficLight light;
        light.junction = j.id;
        light.lane = lane.id;
        // One metre beyond the lane's right edge and one metre before its end; the yaw below turns
        // it to face the arriving drivers.
        light.position = lane.end + scenekit::RightOf(heading) * (road.laneWidth * 0.5f + 1.0f) - heading * 1.0f;
        light.position.y = city_.kerbHeight;
        light.yaw = scenekit::YawOf(heading * -1.0f);
        // Roads along Z get phase 0 and roads along X phase 1, so opposite approaches share a
        // phase and crossing ones do not.
        light.phase = std::fabs(heading.z) > 0.5f ? 0 : 1;
        city_.lights.push_back(light);
      }
    }
  }

  // The use of each block: a few are given over to activity sites.
  static std::string BlockUse(int bx, int bz) {
    if (InPark(bx, bz)) return "Park";
    // AddCityActivities looks up FuelStation and RepairShop by these names; under another name the
    // activity is left out.
    if (bx == 3 && bz == 7) return "FuelStation";
    if (bx == 12 && bz == 5) return "RepairShop";
    if (bx == 5 && bz == 12) return "ParkingArea";
    return "Buildings";
  }

  void Blocks() {
    for (int bz = 0; bz < kBlocks; ++bz) {
      for (int bx = 0; bx < kBlocks; ++bx) {
        const bool park = InPark(bx, bz);
        if (park && (bx != kParkX || bz != kParkZ)) continue;  // the park is one block of four cells
        const int span = park ? 2 : 1;
        const RoadLine& west = ZLine(bx);
        const RoadLine& east = ZLine(bx + span);
        const RoadLine& south = XLine(bz);
        const RoadLine& north = XLine(bz + span);
        Block b;
        b.bx = bx;
        b.bz = bz;
        b.use = BlockUse(bx, bz);
        b.pad = {west.coord + west.Width() * 0.5f, south.coord + south.Width() * 0.5f,
                 east.coord - east.Width() * 0.5f, north.coord - north.Width() * 0.5f};
        // The lot is what the sidewalks leave of the pad. Each side uses the sidewalk width of the
        // road it faces, 4 m along an avenue.
        b.lot = {b.pad.minX + west.sidewalk, b.pad.minZ + south.sidewalk, b.pad.maxX - east.sidewalk,
                 b.pad.maxZ - north.sidewalk};
        const float h = city_.kerbHeight;
        // The south and north strips take the corners, and the west and east ones only the depth
        // of the lot, so the four do not overlap.
        city_.walkAreas.push_back({WalkKind::Sidewalk, {b.pad.minX, b.pad.minZ, b.pad.maxX, b.lot.minZ}, h});
        city_.walkAreas.push_back({WalkKind::Sidewalk, {b.pad.minX, b.lot.maxZ, b.pad.maxX, b.pad.maxZ}, h});
        city_.walkAreas.push_back({WalkKind::Sidewalk, {b.pad.minX, b.lot.minZ, b.lot.minX, b.lot.maxZ}, h});
        city_.walkAreas.push_back({WalkKind::Sidewalk, {b.lot.maxX, b.lot.minZ, b.pad.maxX, b.lot.maxZ}, h});
        if (b.use == "Buildings") {
          Buildings(b);
        } else if (b.use == "Park") {
          Park(b);
        } else {
          Site site;
          site.name = b.use;
          site.area = b.lot;
          // Cars arrive from the street on the block's south side, heading north into the lot.
          site.entry = {b.lot.CenterX(), h, b.lot.minZ + 6};
          site.entryYaw = 0;
          city_.sites.push_back(site);
        }
        city_.blocks.push_back(std::move(b));
      }
    }
  }

  // One draw more or fewer shifts all that follow, and with them the later buildings and trees of
  // the same seed.
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  void Buildings(const Block& b) {
    constexpr float kSetback = 2, kAlley = 5;
    const Rect area = b.lot.Inset(kSetback);
    const int cols = Pick(2, 3), rows = Pick(2, 3);
    // What the alleys leave is shared evenly: 100 m in three columns gives (100 - 10) / 3 = 30 m
    // each.
    const float w = (area.Width() - kAlley * static_cast<float>(cols - 1)) / static_cast<float>(cols);
    const float d = (area.Depth() - kAlley * static_cast<float>(rows - 1)) / static_cast<float>(rows);
    // Taller towers downtown, low-rise towards the edge.
    const float distance = std::hypot(area.CenterX(), area.CenterZ()) / city_.halfSize;
    // Falls from 1 at the centre to 0 at about 920 m. At 600 m it is 0.35, squared 0.1225, which
    // adds 2.45 to 13.5 m to a base of 8 to 26 m.
    const float downtown = std::max(0.0f, 1.0f - distance * 1.3f);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const float x0 = area.minX + static_cast<float>(c) * (w + kAlley);
        const float z0 = area.minZ + static_cast<float>(r) * (d + kAlley);
        Building building;
        // Each side moves in by up to 3 m, so gaps between neighbours are 5 to 11 m.
        building.footprint = {x0 + Uniform(0, 3), z0 + Uniform(0, 3), x0 + w - Uniform(0, 3), z0 + d - Uniform(0, 3)};
        building.height = 8 + Uniform(0, 18) + downtown * downtown * Uniform(20, 110);
        building.style = Pick(0, 5);
        city_.buildings.push_back(building);
      }
    }
  }

  void Park(const Block& b) {
    const float h = city_.kerbHeight;
    // The paths are laid over this area and not cut out of it, so a point on a path lies in both.
    city_.walkAreas.push_back({WalkKind::Park, b.lot, h});
    // Two crossing paths through the middle.
    const float half = 3;
    const Rect pathX{b.lot.minX, b.lot.CenterZ() - half, b.lot.maxX, b.lot.CenterZ() + half};
    const Rect pathZ{b.lot.CenterX() - half, b.lot.minZ, b.lot.CenterX() + half, b.lot.maxZ};
    city_.walkAreas.push_back({WalkKind::Plaza, pathX, h});
    city_.walkAreas.push_back({WalkKind::Plaza, pathZ, h});
    const Rect inner = b.lot.Inset(4);
    // Ninety tries and not ninety trees: a spot too near a path is dropped without a new draw.
    for (int i = 0; i < 90; ++i) {
      const float x = Uniform(inner.minX, inner.maxX), z = Uniform(inner.minZ, inner.maxZ);
      // A negative inset widens the path by 2 m on each side, which keeps trunks off its edge.
      if (pathX.Inset(-2).Contains(x, z) || pathZ.Inset(-2).Contains(x, z)) continue;
      city_.trees.push_back({{x, h, z}, Uniform(5, 11)});
    }
  }

  void Crosswalks() {
    // Each end of a segment gets a crossing just inside it, as wide as the road and at road level,
    // 0, instead of kerb height.
    for (const Segment& s : city_.segments) {
      const RoadLine& road = city_.LineOf(s);
      const float half = road.Width() * 0.5f;
      if (road.alongX) {
        city_.walkAreas.push_back({WalkKind::Crosswalk, {s.start.x, s.start.z - half, s.start.x + kCrosswalkDepth, s.start.z + half}, 0});
        city_.walkAreas.push_back({WalkKind::Crosswalk, {s.end.x - kCrosswalkDepth, s.end.z - half, s.end.x, s.end.z + half}, 0});
      } else {
        city_.walkAreas.push_back({WalkKind::Crosswalk, {s.start.x - half, s.start.z, s.start.x + half, s.start.z + kCrosswalkDepth}, 0});
        city_.walkAreas.push_back({WalkKind::Crosswalk, {s.end.x - half, s.end.z - kCrosswalkDepth, s.end.x + half, s.end.z}, 0});
      }
    }
  }

  // A 2 km straight south of the grid, joined to the south end of the middle avenue.
  void DragStrip() {
    const RoadLine& south = XLine(0);
    const RoadLine& middle = ZLine(kBlocks / 2);
    const float top = south.coord - south.Width() * 0.5f;
    // The strip is 24 m deep and ends 76 m south of the avenue's edge; the access road fills
    // exactly that gap.
    city_.dragStrip = {-1000, top - 100, 1000, top - 76};
    city_.dragAccess = {middle.coord - middle.Width() * 0.5f, city_.dragStrip.maxZ, middle.coord + middle.Width() * 0.5f, top};
    Site site;
    site.name = "DragStrip";
    site.area = city_.dragStrip;
    const float z = city_.dragStrip.CenterZ() - 4;  // the right-hand half, heading east
    site.entry = {-960, 0, z};
    site.entryYaw = 90;
    // Start and finish in the order DragRace reads them: 1800 m of racing, then 150 m to brake
    // before the strip ends.
    site.points = {{-950, 0, z}, {850, 0, z}};
    site.yaws = {90, 90};
    city_.sites.push_back(site);
  }

  // Gates around a rectangle of blocks in the south-west, driven anticlockwise on the right-hand lane.
  void CheckpointCourse() {
    const int x0 = 2, x1 = 6, z0 = 2, z1 = 5;
    // The first corner is repeated to close the loop; edges of 4, 3, 4 and 3 blocks give 14 gates.
    std::vector<std::pair<int, int>> corners = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}, {x0, z0}};
    Site site;
    site.name = "CheckpointCourse";
    site.area = {ZLine(x0).coord, XLine(z0).coord, ZLine(x1).coord, XLine(z1).coord};
    for (size_t c = 0; c + 1 < corners.size(); ++c) {
      auto [ax, az] = corners[c];
      auto [bx, bz] = corners[c + 1];
      const int steps = std::abs(bx - ax) + std::abs(bz - az);
      // The sign of each difference: -1, 0 or 1. An edge follows one axis, so one of the two is 0.
      const int sx = (bx > ax) - (bx < ax), sz = (bz > az) - (bz < az);
      for (int i = 0; i < steps; ++i) {
        // Halfway between two crossings: the first gate lies between x -900 and -750, at -825.
        const float x = (ZLine(ax + sx * i).coord + ZLine(ax + sx * (i + 1)).coord) * 0.5f;
        const float z = (XLine(az + sz * i).coord + XLine(az + sz * (i + 1)).coord) * 0.5f;
        const float gx = sx != 0 ? x : ZLine(ax).coord;
        const float gz = sz != 0 ? z : XLine(az).coord;
        const Vec3 heading{static_cast<float>(sx), 0, static_cast<float>(sz)};
        site.points.push_back({gx, 0, gz});
        site.yaws.push_back(scenekit::YawOf(heading));
      }
    }
    const Vec3 first = site.points.front();
    // At x -885, 60 m before the first gate and 15 m past the crossing at -900. Heading east, the
    // right-hand lane is on the side of smaller z.
    site.entry = {first.x - 60, 0, first.z - 1.75f};
    site.entryYaw = site.yaws.front();
    city_.sites.push_back(std::move(site));
  }

  void SpawnPoints() {
    // Main spawn: the kerb lane of the middle avenue heading north, south of the centre.
    const RoadLine& middle = ZLine(kBlocks / 2);
    // The centre of lane 1, by the same sum as in Lanes.
    const float laneX = middle.coord + middle.median * 0.5f + middle.laneWidth * 1.5f;
    city_.spawnPoints.push_back({"SpawnPoint", {laneX, 0.3f, XLine(6).coord + 50}, 0});
    for (const Site& site : city_.sites)
      city_.spawnPoints.push_back({"Spawn_" + site.name, site.entry + Vec3{0, 0.3f, 0}, site.entryYaw});
    const Block* park = nullptr;
    for (const Block& b : city_.blocks)
      if (b.use == "Park") park = &b;
    if (park) {
      // The eastbound side of the street along the park's south edge.
      const float laneZ = XLine(kParkZ).coord - XLine(kParkZ).laneWidth * 0.5f;
      city_.spawnPoints.push_back({"Spawn_Park", {park->pad.CenterX(), 0.3f, laneZ}, 90});
    }
  }

  std::mt19937 rng_;
  CityLayout city_;
  // Keyed by X line, then Z line; the value is the junction's id.
  std::map<std::pair<int, int>, int> junctionIds_;
};

}  // namespace

CityLayout BuildCityLayout(unsigned seed) { return Builder(seed).Build(); }

}  // namespace mapgen
