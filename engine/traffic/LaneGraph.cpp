/*
 * Turns a layout's JSON into arrays of junctions, lanes and connections that refer to one another
 * by index, then answers nearest-lane, walk-graph and on-surface questions by scanning them. Load
 * checks lanes against the junctions already read, and connections against both, so the order of
 * its sections matters; only then does it derive the conflicting paths and the walk graph.
 * Nearness is measured on the ground plane (x and z), while lengths along a path include height.
 * The queries change nothing and see whatever the last Load left in the arrays.
 */
#include "engine/traffic/LaneGraph.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

// Paths of one junction closer than this cross or merge: two cars on them would touch.
constexpr float kConflictGap = 2.6f;  // m
// Turning into neighbouring lanes of one road, cars swing wide: paths that end side by side
// after a turn are kept apart by a lane's width.
constexpr float kTurnInGap = 3.6f;  // m
// How far a crosswalk's end may lie from the sidewalk ring it lands on.
constexpr float kCrossingReach = 3.f;  // m
// Turns km/h into m/s: a limit of 50 becomes about 13.9.
constexpr float kKmh = 1.f / 3.6f;

// Writes `out` only when the key holds exactly three numbers, so the caller's value survives a
// false return.
bool ReadVec3(const json& item, const char* key, Vec3& out) {
  const auto it = item.find(key);
  if (it == item.end() || !it->is_array() || it->size() != 3) return false;
  for (size_t i = 0; i < 3; ++i)
    if (!(*it)[i].is_number()) return false;
  out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  return true;
}

// The array's order is minX, minZ, maxX, maxZ. A rectangle with a minimum above its maximum gives
// false, though `out` is already written by then; one of zero width passes.
bool ReadRect(const json& item, const char* key, FloorRect& out) {
  const auto it = item.find(key);
  if (it == item.end() || !it->is_array() || it->size() != 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if (!(*it)[i].is_number()) return false;
  out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
  return out.minX <= out.maxX && out.minZ <= out.maxZ;
}

// A number written with a fraction, even 2.0, counts as missing and gives the fallback. The
// default of -1 is what the id checks in Load turn down.
int ReadInt(const json& item, const char* key, int fallback = -1) {
  const auto it = item.find(key);
  return it != item.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float ReadFloat(const json& item, const char* key, float fallback) {
  const auto it = item.find(key);
  return it != item.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string ReadText(const json& item, const char* key) {
  const auto it = item.find(key);
  return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Squared distance between segments ab and cd on the ground plane.
float SegmentGap2(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  // s and t are the fractions along ab and cd of the closest pair of points. A segment too short
  // to have a direction is treated as a point, which keeps aa and ee out of the divisions below.
  const Vec2 p1{a.x, a.z}, q1{b.x, b.z}, p2{c.x, c.z}, q2{d.x, d.z};
  const Vec2 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float aa = glm::dot(d1, d1), ee = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (aa <= 1e-9f && ee <= 1e-9f) return glm::dot(r, r);
  if (aa <= 1e-9f) {
    t = math::Clamp01(f / ee);
  } else {
    const float c1 = glm::dot(d1, r);
    if (ee <= 1e-9f) {
      s = math::Clamp01(-c1 / aa);
    } else {
      const float bb = glm::dot(d1, d2), denom = aa * ee - bb * bb;
      // denom nears zero when the segments are parallel; s then starts at 0 and t is solved to
      // match.
      s = denom > 1e-9f ? math::Clamp01((bb * f - c1 * ee) / denom) : 0.f;
      t = (bb * s + f) / ee;
      // The best t lies off cd, so it is pinned to that end and s is solved again for it. With ab
      // from (0,0) to (4,0) and cd from (2,1) to (2,5), s is 0.5 and t is -0.25; t becomes 0, s
      // stays 0.5 and the squared gap is 1.
      if (t < 0) {
        t = 0;
        s = math::Clamp01(-c1 / aa);
      } else if (t > 1) {
        t = 1;
        s = math::Clamp01((bb - c1) / aa);
      }
    }
  }
  const Vec2 gap = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(gap, gap);
}

float PathGap2(const LanePath& a, const LanePath& b) {
  // Stays at the largest float when either path has fewer than two points, so such a pair never
  // counts as close.
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < a.points.size(); ++i)
    for (size_t j = 0; j + 1 < b.points.size(); ++j)
      best = std::min(best, SegmentGap2(a.points[i], a.points[i + 1], b.points[j], b.points[j + 1]));
  return best;
}

// How far along `a` its last stretch closer than `gap` to `b` ends.
float CloseUntil(const LanePath& a, const LanePath& b, float gap) {
  // The answer is the far end of a whole segment, not the exact spot: with points at 0, 5 and 10 m
  // and only the second segment close, it is 10. Later segments overwrite earlier ones, and 0
  // means the paths are never that close.
  float end = 0;
  for (size_t i = 0; i + 1 < a.points.size(); ++i)
    for (size_t j = 0; j + 1 < b.points.size(); ++j)
      if (SegmentGap2(a.points[i], a.points[i + 1], b.points[j], b.points[j + 1]) < gap * gap) end = a.along[i + 1];
  return end;
}

}  // namespace

// Keeps `along` the same size as `points` and never decreasing, which the binary searches below
// rely on. Changing `points` directly would leave the distances stale.
void LanePath::Set(std::vector<Vec3> p) {
  points = std::move(p);
  along.assign(points.size(), 0.f);
  for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + math::Distance(points[i - 1], points[i]);
}

Vec3 LanePath::PointAt(float s) const {
  if (points.empty()) return Vec3(0.f);
  if (s <= 0 || points.size() == 1) return points.front();
  // Finds the first point beyond s, so s lies in the segment ending there. With points at 0, 10
  // and 30 m, s = 15 gives i = 2 and a spot a quarter of the way along the second segment.
  const auto it = std::upper_bound(along.begin(), along.end(), s);
  if (it == along.end()) return points.back();
  const size_t i = static_cast<size_t>(it - along.begin());
  const float span = along[i] - along[i - 1];
  return span > 0 ? points[i - 1] + (points[i] - points[i - 1]) * ((s - along[i - 1]) / span) : points[i];
}

Vec3 LanePath::DirectionAt(float s) const {
  if (points.size() < 2) return math::Forward();
  auto it = std::upper_bound(along.begin(), along.end(), s);
  // Past the end the last segment's direction holds, and before the start the first one's, since i
  // is raised to 1. Exactly on an inner point it is the direction of the segment that leaves it.
  size_t i = it == along.end() ? points.size() - 1 : static_cast<size_t>(it - along.begin());
  i = std::max<size_t>(i, 1);
  return math::Normalized(points[i] - points[i - 1]);
}

float LanePath::Project(const Vec3& p, float* squaredDistance) const {
  float best = std::numeric_limits<float>::max(), bestS = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 a = points[i], d = points[i + 1] - points[i];
    const float len2 = d.x * d.x + d.z * d.z;
    // The fraction is found without height, and clamping keeps the nearest spot on the segment. A
    // segment with no ground length falls back to its first point.
    const float t = len2 > 0 ? math::Clamp01(((p.x - a.x) * d.x + (p.z - a.z) * d.z) / len2) : 0.f;
    const float dx = a.x + d.x * t - p.x, dz = a.z + d.z * t - p.z;
    const float d2 = dx * dx + dz * dz;
    if (d2 < best) {
      best = d2;
      // The flat fraction is applied to the stored distances, so the result matches what PointAt
      // expects. On a tie the earlier segment wins.
      bestS = along[i] + (along[i + 1] - along[i]) * t;
    }
  }
  // A single point has no segment to test, so its distance is taken here and the result stays 0.
  // An empty path reports the largest float.
  if (points.size() == 1) best = (p.x - points[0].x) * (p.x - points[0].x) + (p.z - points[0].z) * (p.z - points[0].z);
  if (squaredDistance) *squaredDistance = best;
  return bestS;
}

bool LaneGraph::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  json layout;
  // Load runs only on text that parsed; a message from either gets the file's name put in front.
  if (!JsonText::Parse(text.str(), layout, error) || !Load(layout, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  return true;
}

// Starts from an empty graph, so nothing of an earlier layout remains. A section that is absent or
// not an array is skipped without an error. On false, the entries read before the bad one stay,
// but conflicts and the walk graph are not built.
bool LaneGraph::Load(const json& layout, std::string& error) {
  *this = LaneGraph();
  if (!layout.is_object()) {
    error = "a layout is an object";
    return false;
  }
  if (const auto it = layout.find("junctions"); it != layout.end() && it->is_array()) {
    for (const json& j : *it) {
      TrafficJunction junction;
      junction.id = ReadInt(j, "id");
      // Ids must count up from 0 in file order, because the rest of the code uses an id directly
      // as an index. The same holds for lanes.
      if (junction.id != static_cast<int>(junctions.size()) || !ReadVec3(j, "center", junction.center)) {
        error = "junction " + std::to_string(junctions.size()) + " is malformed";
        return false;
      }
      if (const auto size = j.find("size"); size != j.end() && size->is_array() && size->size() == 2 &&
                                            (*size)[0].is_number() && (*size)[1].is_number())
        junction.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
      junction.lights = j.value("lights", false);
      junctions.push_back(junction);
    }
  }
  const int junctionCount = static_cast<int>(junctions.size());
  auto junctionOk = [junctionCount](int id) { return id >= 0 && id < junctionCount; };
  if (const auto it = layout.find("lanes"); it != layout.end() && it->is_array()) {
    for (const json& l : *it) {
      TrafficLane lane;
      lane.id = ReadInt(l, "id");
      Vec3 start, end;
      lane.fromJunction = ReadInt(l, "from");
      lane.toJunction = ReadInt(l, "to");
      if (lane.id != static_cast<int>(lanes.size()) || !ReadVec3(l, "start", start) || !ReadVec3(l, "end", end) ||
          !junctionOk(lane.fromJunction) || !junctionOk(lane.toJunction)) {
        error = "lane " + std::to_string(lanes.size()) + " is malformed";
        return false;
      }
      lane.index = ReadInt(l, "index", 0);
      lane.path.Set({start, end});
      lane.speedLimit = ReadFloat(l, "speedLimit", 50) * kKmh;
      // The layout gives the stop line as a distance back from the lane's end: 6 on an 80 m lane
      // puts it at 74. One set back further than the lane is long ends up at the start.
      lane.stopAt = std::max(0.f, lane.path.Length() - ReadFloat(l, "stopLine", 0));
      if (junctions[static_cast<size_t>(lane.toJunction)].lights) {
        const Vec3 heading = math::Normalized(end - start);
        // Lanes running mainly along z get phase 0, the others phase 1; BuildWalkGraph numbers its
        // crossings to match.
        lane.phase = std::fabs(heading.z) > 0.5f ? 0 : 1;
      }
      lanes.push_back(std::move(lane));
    }
  }
  const int laneCount = static_cast<int>(lanes.size());
  auto laneOk = [laneCount](int id) { return id >= 0 && id < laneCount; };
  if (const auto it = layout.find("connections"); it != layout.end() && it->is_array()) {
    for (const json& c : *it) {
      TrafficConnection connection;
      // The id is the position in the array and is not read from the layout.
      connection.id = static_cast<int>(connections.size());
      connection.junction = ReadInt(c, "junction");
      connection.fromLane = ReadInt(c, "from");
      connection.toLane = ReadInt(c, "to");
      std::vector<Vec3> points;
      if (const auto path = c.find("path"); path != c.end() && path->is_array()) {
        for (const json& p : *path) {
          Vec3 v;
          if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) break;
          v = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
          points.push_back(v);
        }
      }
      if (!junctionOk(connection.junction) || !laneOk(connection.fromLane) || !laneOk(connection.toLane) ||
          points.size() < 2) {
        error = "connection " + std::to_string(connections.size()) + " is malformed";
        return false;
      }
      const std::string turn = ReadText(c, "turn");
      // Any other text, or none, counts as straight on.
      connection.turn = turn == "left" ? TurnKind::Left : turn == "right" ? TurnKind::Right : TurnKind::Straight;
      connection.path.Set(std::move(points));
      // Must come before the move below, which empties the local connection's path but is also
      // where the array takes it over.
      lanes[static_cast<size_t>(connection.fromLane)].exits.push_back(connection.id);
      connections.push_back(std::move(connection));
    }
  }
  if (const auto it = layout.find("lights"); it != layout.end() && it->is_array()) {
    for (const json& l : *it) {
      SignalPost post;
      post.junction = ReadInt(l, "junction");
      post.lane = ReadInt(l, "lane");
      post.phase = ReadInt(l, "phase", 0);
      if (!junctionOk(post.junction) || !laneOk(post.lane) || !ReadVec3(l, "position", post.position)) {
        error = "light " + std::to_string(signals.size()) + " is malformed";
        return false;
      }
      signals.push_back(post);
    }
  }
  if (const auto it = layout.find("roads"); it != layout.end() && it->is_array())
    for (const json& r : *it) {
      FloorRect rect;
      // Unlike a lane or junction, a malformed surface is left out and loading goes on.
      if (ReadRect(r, "rect", rect)) roads.push_back(rect);
    }
  if (const auto it = layout.find("walkAreas"); it != layout.end() && it->is_array())
    for (const json& w : *it) {
      FloorRect rect;
      const std::string kind = ReadText(w, "kind");
      if ((kind == "sidewalk" || kind == "plaza" || kind == "crosswalk") && ReadRect(w, "rect", rect))
        walkways.push_back(rect);
    }
  // Both need the finished arrays: conflicts look up the lanes by id, and crossings look for the
  // nearest junction.
  FindConflicts();
  BuildWalkGraph(layout);
  return true;
}

void LaneGraph::FindConflicts() {
  std::vector<std::vector<int>> byJunction(junctions.size());
  for (const TrafficConnection& c : connections) byJunction[static_cast<size_t>(c.junction)].push_back(c.id);
  for (const std::vector<int>& group : byJunction)
    for (size_t i = 0; i < group.size(); ++i)
      for (size_t j = i + 1; j < group.size(); ++j) {
        // Each pair is visited once and recorded on both sides. The references stay valid because
        // no connection is added here.
        TrafficConnection& a = connections[static_cast<size_t>(group[i])];
        TrafficConnection& b = connections[static_cast<size_t>(group[j])];
        // Cars from one lane follow each other; they do not need to wait for one another.
        if (a.fromLane == b.fromLane) continue;
        const TrafficLane& outA = lanes[static_cast<size_t>(a.toLane)];
        const TrafficLane& outB = lanes[static_cast<size_t>(b.toLane)];
        // True also when both lead into the same lane. Two paths ending 3 m apart conflict if
        // either turns (under 3.6), but not if both go straight on (over 2.6).
        const bool sideBySide = outA.fromJunction == outB.fromJunction && outA.toJunction == outB.toJunction &&
                                (a.turn != TurnKind::Straight || b.turn != TurnKind::Straight);
        const float gap = sideBySide ? kTurnInGap : kConflictGap;
        if (PathGap2(a.path, b.path) < gap * gap) {
          a.conflicts.push_back(b.id);
          // Pushed together with the conflict, so the same index in both lists speaks of the same
          // pair.
          a.clearAt.push_back(CloseUntil(a.path, b.path, gap));
          b.conflicts.push_back(a.id);
          b.clearAt.push_back(CloseUntil(b.path, a.path, gap));
        }
      }
}

int LaneGraph::AddWalkNode(const Vec3& p) {
  walkNodes.push_back({p, {}});
  return static_cast<int>(walkNodes.size()) - 1;
}

void LaneGraph::BuildWalkGraph(const json& layout) {
  const auto blocks = layout.find("blocks");
  if (blocks == layout.end() || !blocks->is_array()) return;
  // The edge's index goes into both end nodes, so it can be walked either way.
  auto link = [this](int a, int b, bool crossing, int junction, int phase) {
    walkEdges.push_back({a, b, junction, phase, crossing});
    const int id = static_cast<int>(walkEdges.size()) - 1;
    walkNodes[static_cast<size_t>(a)].edges.push_back(id);
    walkNodes[static_cast<size_t>(b)].edges.push_back(id);
  };
  // The middle of each block's sidewalk ring: four corners joined around.
  for (const json& b : *blocks) {
    FloorRect pad, lot;
    if (!ReadRect(b, "pad", pad) || !ReadRect(b, "lot", lot)) continue;
    const float height = ReadFloat(b, "height", 0.15f);
    // Halfway between the block's outer edge and its lot: pad.minX 0 and lot.minX 4 put the line
    // at x = 2.
    const float x0 = (pad.minX + lot.minX) * 0.5f, x1 = (pad.maxX + lot.maxX) * 0.5f;
    const float z0 = (pad.minZ + lot.minZ) * 0.5f, z1 = (pad.maxZ + lot.maxZ) * 0.5f;
    const int first = AddWalkNode({x0, height, z0});
    AddWalkNode({x1, height, z0});
    AddWalkNode({x1, height, z1});
    AddWalkNode({x0, height, z1});
    // The remainder closes the ring: at k = 3 the last corner is joined to the first.
    for (int k = 0; k < 4; ++k) link(first + k, first + (k + 1) % 4, false, -1, -1);
  }
  // Crossings: a crosswalk joins the two ring corners at its ends.
  const auto walk = layout.find("walkAreas");
  if (walk == layout.end() || !walk->is_array()) return;
  for (const json& w : *walk) {
    FloorRect r;
    if (ReadText(w, "kind") != "crosswalk" || !ReadRect(w, "rect", r)) continue;
    const bool acrossZ = (r.maxZ - r.minZ) > (r.maxX - r.minX);  // walked along z, over a road along x
    const float cx = (r.minX + r.maxX) * 0.5f, cz = (r.minZ + r.maxZ) * 0.5f;
    // The ends are the middles of the two short sides. Their height of 0 does not matter, as the
    // matching ignores it.
    const Vec3 ends[2] = {acrossZ ? Vec3(cx, 0, r.minZ) : Vec3(r.minX, 0, cz),
                          acrossZ ? Vec3(cx, 0, r.maxZ) : Vec3(r.maxX, 0, cz)};
    int nodes[2] = {-1, -1};
    for (int e = 0; e < 2; ++e) {
      const int n = NearestWalkNode(ends[e]);
      if (n < 0) break;
      const Vec3& p = walkNodes[static_cast<size_t>(n)].position;
      if (std::hypot(p.x - ends[e].x, p.z - ends[e].z) <= kCrossingReach) nodes[e] = n;
    }
    // Drops a crosswalk with an end too far from any corner, or with both ends at the same corner,
    // which would link a node to itself.
    if (nodes[0] < 0 || nodes[1] < 0 || nodes[0] == nodes[1]) continue;
    int junction = -1;
    float best = std::numeric_limits<float>::max();
    for (const TrafficJunction& j : junctions) {
      const float d = std::hypot(j.center.x - cx, j.center.z - cz);
      if (d < best) {
        best = d;
        junction = j.id;
      }
    }
    // Someone walking along z crosses traffic running along x, which has phase 1, and the other
    // way round.
    link(nodes[0], nodes[1], true, junction, acrossZ ? 1 : 0);
  }
}

bool LaneGraph::OnRoad(const Vec3& p, float margin) const {
  // A positive margin widens each rectangle and a negative one shrinks it.
  return std::any_of(roads.begin(), roads.end(), [&](const FloorRect& r) { return r.Contains(p.x, p.z, margin); });
}

bool LaneGraph::OnWalkway(const Vec3& p, float margin) const {
  return std::any_of(walkways.begin(), walkways.end(), [&](const FloorRect& r) { return r.Contains(p.x, p.z, margin); });
}

// Also returns -1 when lanes exist but none heads the right way, and `along` is then left
// untouched.
int LaneGraph::NearestLane(const Vec3& p, const Vec3& heading, float* along) const {
  int best = -1;
  float bestD2 = std::numeric_limits<float>::max();
  const bool anyHeading = math::SqrMagnitude(Vec3(heading.x, 0, heading.z)) < 1e-6f;
  const Vec3 h = anyHeading ? Vec3(0.f) : math::Normalized(Vec3(heading.x, 0, heading.z));
  for (const TrafficLane& lane : lanes) {
    // 0.5 is the cosine of 60°. The direction at the start serves for the whole lane, since Load
    // builds lanes from two points.
    if (!anyHeading && math::Dot(lane.path.DirectionAt(0), h) < 0.5f) continue;
    float d2 = 0;
    const float s = lane.path.Project(p, &d2);
    if (d2 < bestD2) {
      bestD2 = d2;
      best = lane.id;
      if (along) *along = s;
    }
  }
  return best;
}

int LaneGraph::NearestWalkEdge(const Vec3& p) const {
  int best = -1;
  float bestD2 = std::numeric_limits<float>::max();
  for (size_t i = 0; i < walkEdges.size(); ++i) {
    const WalkEdge& e = walkEdges[i];
    if (e.crossing) continue;
    LanePath line;
    line.Set({walkNodes[static_cast<size_t>(e.a)].position, walkNodes[static_cast<size_t>(e.b)].position});
    float d2 = 0;
    line.Project(p, &d2);
    if (d2 < bestD2) {
      bestD2 = d2;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// Linear scan that ignores height; the first of equally near nodes wins, and -1 means there are
// none.
int LaneGraph::NearestWalkNode(const Vec3& p) const {
  int best = -1;
  float bestD2 = std::numeric_limits<float>::max();
  for (size_t i = 0; i < walkNodes.size(); ++i) {
    const Vec3& q = walkNodes[i].position;
    const float d2 = (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
    if (d2 < bestD2) {
      bestD2 = d2;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace engine
