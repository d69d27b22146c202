#pragma once
// The map's traffic: its lane graph (read from the map's layout file when the map starts),
// the light cycle of its junctions, and the walkers on it. Each fixed step, before the
// walkers decide, it files every walker in a grid of the ground so that each can find what
// is in its way, and it keeps who holds which path through a junction. The traffic draws its
// choices from its own stream, seeded when the map starts, so that what else the map holds
// or draws does not change where cars and people go.
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/traffic/LaneGraph.h"
#include "engine/traffic/TrafficLightCycle.h"

namespace engine {

class LaneWalker;

// What a walker found ahead on its way.
struct Obstacle {
  float distance = std::numeric_limits<float>::infinity();  // m from the start of the path to its near side
  const LaneWalker* walker = nullptr;
};

class TrafficNetwork final : public Component {
  ENGINE_COMPONENT(TrafficNetwork)

 public:
  std::string layout;  // layout file name; empty: the scene's name
  TrafficLightCycle lights;
  int seed = 1;        // of the traffic's random stream

  void Fields(FieldVisitor& v) override {
    FIELD(v, layout);
    FIELD(v, lights);
    FIELD(v, seed);
  }
  // Before the walkers, so that they see this step's grid.
  int ExecutionOrder() const override { return -900; }

  // Replaces the graph (a map without a layout file, tests).
  void SetGraph(LaneGraph graph);
  const LaneGraph& Graph() const { return graph_; }
  bool Loaded() const { return !graph_.lanes.empty() || !graph_.walkNodes.empty(); }
  // Seconds the lights have run.
  double Clock() const { return clock_; }

  // From the traffic's own stream: an integer in [min, maxExclusive), a float in [min, max].
  int RandomRange(int minInclusive, int maxExclusive);
  float RandomRange(float minInclusive, float maxInclusive);

  // The colour the lane's light shows now (green where its junction has no lights).
  LightColor LaneLight(int lane) const;
  LightColor Light(int junction, int phase) const;
  float GreenLeft(int junction, int phase) const;

  // The nearest walker, other than `self`, whose body (its footprint as it stands turned
  // to the path) lies within `halfWidth` of `path`, counting from the path's start, up to
  // `maxDistance`;
  // walkers standing aside until they may go are left out when `skipYielding`, and a car
  // sees people only out on the carriageway.
  Obstacle FindAhead(const LaneWalker& self, const LanePath& path, float halfWidth, float maxDistance,
                     bool skipYielding = false) const;
  // True when no walker lies within `radius` of `p` (cars only when `carsOnly`).
  bool IsFree(const Vec3& p, float radius, bool carsOnly = false) const;
  int CountNear(const Vec3& p, float radius, bool cars) const;

  // A path through a junction for one car: granted when no path that crosses it is held
  // or claimed by a car that has waited longer (`waitingSince`: when this car began
  // waiting at its line, infinite for one that has not).
  bool TryReserve(int connection, double waitingSince = std::numeric_limits<double>::infinity());
  // A car waiting at its line claims its path for this step and the next; while its light
  // is green, cars that can still stop do not take paths across it until it has gone.
  void Claim(int connection, double waitingSince);
  // Taken even when crossing paths are held (a car that can no longer stop).
  void ForceReserve(int connection);
  void Release(int connection);
  int Holders(int connection) const;
  // Where along its path the rear of a car holding `connection` is (minus infinity while it
  // has not reached the path); a held path stands in another's way only until every holder's
  // rear is past where the two paths come close.
  void ReportOnConnection(int connection, float rearAlong);
  // Cars registered on `lane` and the nearest distance from its start of any of their rears.
  float LaneTail(int lane) const;
  void ReportOnLane(int lane, float rearAlong);

  int Join(LaneWalker& walker);
  void Leave(LaneWalker& walker);
  const std::vector<LaneWalker*>& Walkers() const { return walkers_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  struct Filed {
    LaneWalker* walker;
    Vec3 position;
    Vec3 forward;
  };
  static long long CellKey(int cx, int cz) { return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned>(cz); }
  void Refile();
  void Hold(int connection);
  float ClearAt(int connection, int other) const;

  LaneGraph graph_;
  std::mt19937 random_;
  double clock_ = 0;
  std::vector<LaneWalker*> walkers_;  // members leave in OnDisable, so these stay valid
  int nextWalkerId_ = 1;
  std::unordered_map<long long, std::vector<Filed>> cells_;
  std::vector<int> holders_;      // per connection
  std::vector<float> laneTail_;   // per lane, this step
  std::vector<float> nextTail_;   // per lane, being reported
  std::vector<double> claims_;    // per connection, since when its claimant waits (last step)
  std::vector<double> nextClaims_;
  std::vector<float> holderRear_;  // per connection, the hindmost holder's rear (last step)
  std::vector<float> nextHolderRear_;
};

}  // namespace engine
