/*
 * Holds what the walkers share: the graph, the light clock, a grid of who is where, and the holds
 * on paths through junctions. Walkers report lane tails, path rears and claims into a second set
 * of arrays, and FixedUpdate swaps these with the ones being read, so a reader gets the finished
 * reports of the step before. A report lasts one step and has to be repeated. A hold is a count
 * that stays until Release.
 */
#include "engine/traffic/TrafficNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetRoots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/traffic/LaneWalker.h"
#include "engine/traffic/TrafficDebugView.h"
#include "engine/traffic/TrafficOptions.h"
#include "engine/traffic/TrafficSpawner.h"

namespace engine {
namespace {

constexpr float kCell = 20.f;  // m, side of a grid square
// Later than any real time, so Claim can take the smaller and TryReserve compare without a case
// for nobody waiting.
constexpr double kNoClaim = std::numeric_limits<double>::infinity();

// Uses floor, not a plain cast: −5 m belongs to square −1, while truncation would join it to
// square 0.
int CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }

}  // namespace

void TrafficNetwork::Awake() {
  random_.seed(static_cast<uint32_t>(seed));
  std::string name = layout;
  if (name.empty())
    if (const Scene* scene = gameObject().GetScene()) name = scene->Name();
  const std::filesystem::path file = AssetRoots::GeneratedFolder() / "layouts" / (name + ".json");
  // With an error code a failing file system reads as no file instead of throwing.
  std::error_code ec;
  if (name.empty() || !std::filesystem::is_regular_file(file, ec)) {
    Log::Warning(Str("traffic: no layout file for ", name.empty() ? std::string("this map") : name));
    return;
  }
  LaneGraph graph;
  std::string error;
  if (!graph.Read(file, error)) {
    Log::Error(Str("traffic: ", error));
    return;
  }
  SetGraph(std::move(graph));
}

void TrafficNetwork::Start() {
  const TrafficOptions* options = Runtime::Current().FindSystem<TrafficOptions>();
  if (!options || !Loaded()) return;
  if (options->debugView && !gameObject().GetComponent<TrafficDebugView>()) gameObject().AddComponent<TrafficDebugView>();
  if (options->developerCars > 0 || options->developerPeople > 0) {
    // Around where the map's camera starts, which is where the player begins.
    GameObject* centre = GameObject::Create("DeveloperTraffic");
    if (const Camera* camera = Camera::Main()) {
      const Vec3 p = camera->transform().Position();
      centre->transform().SetPosition({p.x, 0, p.z});
    }
    auto* spawner = centre->AddComponent<TrafficSpawner>();
    spawner->amount = options->developerCars;
    spawner->pedestrianAmount = options->developerPeople;
    spawner->MaxDistance = options->developerRange;
  }
}

// Everything indexed by lane or connection is sized here and starts out empty, dropping earlier
// holds; the two arrays of each pair must keep the same size, since FixedUpdate swaps them.
void TrafficNetwork::SetGraph(LaneGraph graph) {
  graph_ = std::move(graph);
  holders_.assign(graph_.connections.size(), 0);
  laneTail_.assign(graph_.lanes.size(), std::numeric_limits<float>::infinity());
  nextTail_ = laneTail_;
  claims_.assign(graph_.connections.size(), kNoClaim);
  nextClaims_ = claims_;
  holderRear_.assign(graph_.connections.size(), std::numeric_limits<float>::infinity());
  nextHolderRear_ = holderRear_;
}

int TrafficNetwork::RandomRange(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(random_);
}

float TrafficNetwork::RandomRange(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  // A closed interval, from a 24-bit integer.
  const float unit = static_cast<float>(random_() >> 8) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

void TrafficNetwork::OnEnable() { Runtime::Current().Registered().Add(*this); }
void TrafficNetwork::OnDisable() { Runtime::Current().Registered().Remove(*this); }

void TrafficNetwork::FixedUpdate() {
  clock_ += Time::DeltaTime();
  // After the swap the new side is reset to infinity, meaning nobody there; a lane whose cars stop
  // reporting reads as empty one step later.
  laneTail_.swap(nextTail_);
  std::fill(nextTail_.begin(), nextTail_.end(), std::numeric_limits<float>::infinity());
  claims_.swap(nextClaims_);
  std::fill(nextClaims_.begin(), nextClaims_.end(), kNoClaim);
  holderRear_.swap(nextHolderRear_);
  std::fill(nextHolderRear_.begin(), nextHolderRear_.end(), std::numeric_limits<float>::infinity());
  // A hold nobody said where it is stands in the way.
  for (size_t c = 0; c < holderRear_.size(); ++c)
    if (holders_[c] > 0 && holderRear_[c] == std::numeric_limits<float>::infinity())
      holderRear_[c] = -std::numeric_limits<float>::infinity();
  Refile();
}

void TrafficNetwork::Refile() {
  for (auto& [key, list] : cells_) list.clear();
  for (LaneWalker* w : walkers_) {
    const Vec3 p = w->transform().Position();
    cells_[CellKey(CellOf(p.x), CellOf(p.z))].push_back({w, p, w->transform().Forward()});
  }
}

LightColor TrafficNetwork::Light(int junction, int phase) const { return lights.ColorOf(junction, phase, clock_); }

float TrafficNetwork::GreenLeft(int junction, int phase) const { return lights.GreenLeft(junction, phase, clock_); }

// Lanes without lights, and numbers out of range, count as green.
LightColor TrafficNetwork::LaneLight(int lane) const {
  if (lane < 0 || lane >= static_cast<int>(graph_.lanes.size())) return LightColor::Green;
  const TrafficLane& l = graph_.lanes[static_cast<size_t>(lane)];
  return l.phase < 0 ? LightColor::Green : Light(l.toJunction, l.phase);
}

// Finds the nearest walker whose footprint reaches into the strip of halfWidth to each side of the
// path; with nobody in it the untouched Obstacle is returned.
Obstacle TrafficNetwork::FindAhead(const LaneWalker& self, const LanePath& path, float halfWidth, float maxDistance,
                                   bool skipYielding) const {
  Obstacle found;
  if (path.points.empty()) return found;
  float minX = path.points[0].x, maxX = minX, minZ = path.points[0].z, maxZ = minZ;
  for (const Vec3& p : path.points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
  // Walkers are filed by their centre, so the 3 m take in a long one whose middle lies in the next
  // square.
  const float reach = halfWidth + 3.f;
  for (int cx = CellOf(minX - reach); cx <= CellOf(maxX + reach); ++cx)
    for (int cz = CellOf(minZ - reach); cz <= CellOf(maxZ + reach); ++cz) {
      const auto it = cells_.find(CellKey(cx, cz));
      if (it == cells_.end()) continue;
      for (const Filed& f : it->second) {
        if (f.walker == &self || (skipYielding && f.walker->Yielding())) continue;
        if (self.IsCar() && !f.walker->OnCarriageway()) continue;
        float d2 = 0;
        const float s = path.Project(f.position, &d2);
        // Its footprint measured across and along the path: a car standing crosswise covers
        // the path with its length.
        const Vec3 dir = path.DirectionAt(s);
        const float flat = std::hypot(f.forward.x, f.forward.z);
        // A car of half size 2.2 by 0.9 m has cosine 1 when in line and covers 0.9 m across;
        // crosswise it covers 2.2 m across and 0.9 m along.
        const float cosine = flat > 1e-4f ? std::fabs(dir.x * f.forward.x + dir.z * f.forward.z) / flat : 1.f;
        const float sine = std::sqrt(std::max(0.f, 1 - cosine * cosine));
        const float across = f.walker->HalfWidth() * cosine + f.walker->HalfLength() * sine;
        const float lengthwise = f.walker->HalfLength() * cosine + f.walker->HalfWidth() * sine;
        const float side = halfWidth + across;
        if (d2 > side * side) continue;
        // Its near side along the path; something beside the path's start is in the way too.
        const float near = s - lengthwise;
        // With its middle at or behind the start, a walker counts only if that middle is within
        // the searcher's own half width.
        if (s <= 0 && d2 > halfWidth * halfWidth) continue;
        if (s <= -lengthwise) continue;
        const float distance = std::max(0.f, near);
        if (distance < found.distance && distance <= maxDistance) found = {distance, f.walker};
      }
    }
  return found;
}

bool TrafficNetwork::IsFree(const Vec3& p, float radius, bool carsOnly) const {
  for (int cx = CellOf(p.x - radius); cx <= CellOf(p.x + radius); ++cx)
    for (int cz = CellOf(p.z - radius); cz <= CellOf(p.z + radius); ++cz) {
      const auto it = cells_.find(CellKey(cx, cz));
      if (it == cells_.end()) continue;
      for (const Filed& f : it->second) {
        if (carsOnly && !f.walker->IsCar()) continue;
        // The grid picks the candidates; the test itself takes the walker's present position. Half
        // its length counts in every direction, however it is turned.
        const Vec3 q = f.walker->transform().Position();
        if (std::hypot(q.x - p.x, q.z - p.z) < radius + f.walker->HalfLength()) return false;
      }
    }
  return true;
}

int TrafficNetwork::CountNear(const Vec3& p, float radius, bool cars) const {
  int count = 0;
  for (const LaneWalker* w : walkers_) {
    if (w->IsCar() != cars) continue;
    const Vec3 q = w->transform().Position();
    if (std::hypot(q.x - p.x, q.z - p.z) <= radius) ++count;
  }
  return count;
}

// Takes the connection only when no conflicting path is in the way or has the earlier claim. The
// hold comes after the whole loop, so a refusal leaves nothing to undo, and each true needs its
// own Release.
bool TrafficNetwork::TryReserve(int connection, double waitingSince) {
  if (connection < 0 || connection >= static_cast<int>(holders_.size())) return false;
  const bool straight = graph_.connections[static_cast<size_t>(connection)].turn == TurnKind::Straight;
  for (int other : graph_.connections[static_cast<size_t>(connection)].conflicts) {
    const size_t o = static_cast<size_t>(other);
    // A holder is in the way until its rear has passed the crossing: with ClearAt 8, a rear at 6
    // refuses and one at 9 does not.
    if (holders_[o] > 0 && holderRear_[o] < ClearAt(other, connection)) return false;
    // The one waiting longer goes first, once its light lets it; of two that began together,
    // one going straight on, else the lower path.
    const TrafficConnection& them = graph_.connections[o];
    const bool theirsStraight = them.turn == TurnKind::Straight;
    const bool first = theirsStraight != straight ? theirsStraight : other < connection;
    // Equal times are a tie only when real: two infinities mean neither has claimed. A claim of 10
    // beats a wait since 12, but only while its light is green.
    const bool older = claims_[o] < waitingSince || (claims_[o] == waitingSince && waitingSince < kNoClaim && first);
    if (older && LaneLight(them.fromLane) == LightColor::Green) return false;
  }
  Hold(connection);
  return true;
}

// conflicts and clearAt run in parallel. For a path not listed, the 0 lets any rear from 0 on
// pass.
float TrafficNetwork::ClearAt(int connection, int other) const {
  const TrafficConnection& c = graph_.connections[static_cast<size_t>(connection)];
  for (size_t k = 0; k < c.conflicts.size(); ++k)
    if (c.conflicts[k] == other) return c.clearAt[k];
  return 0;
}

// Both arrays are written, so the mark outlives the next swap; the car's own reports count from
// the swap after that.
void TrafficNetwork::Hold(int connection) {
  const size_t c = static_cast<size_t>(connection);
  ++holders_[c];
  // Not on its way yet: in the way of every path across it from now on.
  holderRear_[c] = nextHolderRear_[c] = -std::numeric_limits<float>::infinity();
}

// The smallest wins, because the rearmost of several cars on the path is the last to clear it.
void TrafficNetwork::ReportOnConnection(int connection, float rearAlong) {
  if (connection >= 0 && connection < static_cast<int>(nextHolderRear_.size()))
    nextHolderRear_[static_cast<size_t>(connection)] = std::min(nextHolderRear_[static_cast<size_t>(connection)], rearAlong);
}

void TrafficNetwork::Claim(int connection, double waitingSince) {
  if (connection >= 0 && connection < static_cast<int>(nextClaims_.size()))
    nextClaims_[static_cast<size_t>(connection)] = std::min(nextClaims_[static_cast<size_t>(connection)], waitingSince);
}

// Skips every check for conflicts, but the hold counts like any other and needs a Release.
void TrafficNetwork::ForceReserve(int connection) {
  if (connection >= 0 && connection < static_cast<int>(holders_.size())) Hold(connection);
}

// Stops at 0, so one Release too many cannot cancel a later hold.
void TrafficNetwork::Release(int connection) {
  if (connection >= 0 && connection < static_cast<int>(holders_.size()) && holders_[static_cast<size_t>(connection)] > 0)
    --holders_[static_cast<size_t>(connection)];
}

int TrafficNetwork::Holders(int connection) const {
  return connection >= 0 && connection < static_cast<int>(holders_.size()) ? holders_[static_cast<size_t>(connection)] : 0;
}

float TrafficNetwork::LaneTail(int lane) const {
  return lane >= 0 && lane < static_cast<int>(laneTail_.size()) ? laneTail_[static_cast<size_t>(lane)]
                                                               : std::numeric_limits<float>::infinity();
}

void TrafficNetwork::ReportOnLane(int lane, float rearAlong) {
  if (lane >= 0 && lane < static_cast<int>(nextTail_.size()))
    nextTail_[static_cast<size_t>(lane)] = std::min(nextTail_[static_cast<size_t>(lane)], rearAlong);
}

// Files the walker at once, so others can find it before the next Refile. Ids rise with joining,
// which the people's rule for who walks on relies on.
int TrafficNetwork::Join(LaneWalker& walker) {
  if (std::find(walkers_.begin(), walkers_.end(), &walker) == walkers_.end()) walkers_.push_back(&walker);
  const Vec3 p = walker.transform().Position();
  cells_[CellKey(CellOf(p.x), CellOf(p.z))].push_back({&walker, p, walker.transform().Forward()});
  return nextWalkerId_++;
}

// Has to run before the walker goes away, as the lists hold bare pointers. All squares are
// searched, since it may have moved after it was filed; its holds stay until Release.
void TrafficNetwork::Leave(LaneWalker& walker) {
  std::erase(walkers_, &walker);
  for (auto& [key, list] : cells_) std::erase_if(list, [&walker](const Filed& f) { return f.walker == &walker; });
}

}  // namespace engine
