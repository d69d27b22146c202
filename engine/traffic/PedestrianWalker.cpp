/*
 * Walks a person over the graph one edge at a time. from_ is the node behind, edge_ the edge under
 * way (−1 before one is found), and started_ tells walking it from waiting at its first node.
 * FixedUpdate finds an edge when there is none, holds at a crossing until MayStart agrees, takes
 * the next edge on reaching the aim, notes the height for the body, and last steers or brakes for
 * whoever is ahead.
 */
#include "engine/traffic/PedestrianWalker.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/traffic/TrafficNetwork.h"

namespace engine {
namespace {

constexpr float kArrive = 0.5f;  // m from a node's aim point that counts as there

}  // namespace

void PedestrianWalker::OnEnable() {
  LaneWalker::OnEnable();
  Replan();
}

void PedestrianWalker::Replan() {
  from_ = edge_ = -1;
  started_ = waiting_ = false;
}

// Needs started_, so that a person waiting at the kerb is not on the carriageway yet and FindAhead
// leaves them out for cars.
bool PedestrianWalker::OnCrossing() const {
  return graph_ && edge_ >= 0 && started_ && graph_->walkEdges[static_cast<size_t>(edge_)].crossing;
}

Vec3 PedestrianWalker::Aim(int from, int to) const {
  const Vec3 a = graph_->walkNodes[static_cast<size_t>(from)].position;
  const Vec3 b = graph_->walkNodes[static_cast<size_t>(to)].position;
  // Heading +z gives right = +x, heading −z gives −x, so people walking opposite ways aim
  // keepRight to opposite sides of the middle.
  const Vec3 along = math::Normalized(Vec3(b.x - a.x, 0, b.z - a.z));
  const Vec3 right{along.z, 0, -along.x};
  return b + right * keepRight;
}

int PedestrianWalker::ChooseEdge(int node, int cameBy) {
  const std::vector<int>& edges = graph_->walkNodes[static_cast<size_t>(node)].edges;
  if (edges.empty()) return -1;
  if (edges.size() == 1) return edges[0];
  // Turning back is kept for dead ends. With two edges all eight random tries fail once in 256,
  // and the fallback after the loop then takes the other edge.
  for (int tries = 0; tries < 8; ++tries) {
    const int pick = edges[static_cast<size_t>(Network()->RandomRange(0, static_cast<int>(edges.size())))];
    if (pick != cameBy) return pick;
  }
  return edges[0] != cameBy ? edges[0] : edges[1];
}

bool PedestrianWalker::MayStart(int edge) const {
  const WalkEdge& e = graph_->walkEdges[static_cast<size_t>(edge)];
  if (!e.crossing) return true;
  const TrafficNetwork* net = const_cast<PedestrianWalker*>(this)->Network();
  const Vec3 a = graph_->walkNodes[static_cast<size_t>(e.a)].position;
  const Vec3 b = graph_->walkNodes[static_cast<size_t>(e.b)].position;
  const TrafficJunction& junction = graph_->junctions[static_cast<size_t>(e.junction)];
  if (junction.lights) {
    // A 12 m crossing at 1.2 m/s needs 10 s and 1 s to spare, so with 3 s amber and 2 s all-red
    // the other phase must have 6 s of green left.
    const float needed = math::Distance(a, b) / std::max(0.3f, crossingSpeed) + 1.f;
    const int otherPhase = 1 - e.phase;
    return net->Light(e.junction, e.phase) == LightColor::Red &&
           net->Light(e.junction, otherPhase) == LightColor::Green &&
           net->GreenLeft(e.junction, otherPhase) + net->lights.amber + net->lights.allRed >= needed;
  }
  return net->IsFree((a + b) * 0.5f, carClearance, true);
}

void PedestrianWalker::FixedUpdate() {
  TrafficNetwork* net = Network();
  if (!net || net->Graph().walkNodes.empty()) {
    Output(0, 1, 0);
    return;
  }
  graph_ = &net->Graph();
  ForwardSpeed();
  const Vec3 p = transform().Position();
  if (edge_ < 0) {
    // Under way along the sidewalk it stands on, towards the end it faces.
    edge_ = graph_->NearestWalkEdge(p);
    if (edge_ < 0) {
      Output(0, 1, 0);
      return;
    }
    const WalkEdge& e = graph_->walkEdges[static_cast<size_t>(edge_)];
    // Facing b means coming from a. started_ is set even on a crossing, since the person already
    // stands on it and must not stop there for a light.
    const Vec3 toB = graph_->walkNodes[static_cast<size_t>(e.b)].position - p;
    from_ = math::Dot(toB, transform().Forward()) >= 0 ? e.a : e.b;
    started_ = true;
  }
  const WalkEdge* e = &graph_->walkEdges[static_cast<size_t>(edge_)];
  int to = e->Other(from_);
  if (!started_) {
    waiting_ = !MayStart(edge_);
    if (waiting_) {
      Output(0, 1, 0);
      return;
    }
    started_ = true;
  }
  Vec3 aim = Aim(from_, to);
  if (std::hypot(aim.x - p.x, aim.z - p.z) < kArrive) {
    const int cameBy = edge_;
    from_ = to;
    edge_ = ChooseEdge(from_, cameBy);
    e = &graph_->walkEdges[static_cast<size_t>(edge_)];
    to = e->Other(from_);
    started_ = !e->crossing;
    if (!started_) {
      waiting_ = !MayStart(edge_);
      if (waiting_) {
        Output(0, 1, 0);
        return;
      }
      started_ = true;
    }
    aim = Aim(from_, to);
  }
  waiting_ = false;
  // The walkway's height, from the two ends of the edge.
  const Vec3 a = graph_->walkNodes[static_cast<size_t>(from_)].position, b = graph_->walkNodes[static_cast<size_t>(to)].position;
  // The 0.01 keeps two ends at the same spot from dividing by zero; 4 m along a 10 m edge that
  // rises 1 m gives 0.4 m of height.
  const float length = std::max(0.01f, std::hypot(b.x - a.x, b.z - a.z));
  const float t = math::Clamp01(std::hypot(p.x - a.x, p.z - a.z) / length);
  height_ = a.y + (b.y - a.y) * t;

  const Vec3 forward = transform().Forward();
  const Vec3 toAim{aim.x - p.x, 0, aim.z - p.z};
  const float angle = math::SignedAngle(Vec3(forward.x, 0, forward.z), toAim, math::Up());
  const float steering = math::Clamp(angle / 45.f, -1.f, 1.f);
  LanePath ahead;
  ahead.Set({p, p + math::Normalized(toAim) * 1.5f});
  const Obstacle obstacle = net->FindAhead(*this, ahead, radius, 1.5f);
  blockedBy_ = obstacle.walker ? obstacle.walker->WalkerId() : 0;
  // Of two people waiting on each other the one that joined first walks on; a car is never
  // walked into, or the person would shove it off the road.
  const bool blocked = obstacle.walker && obstacle.distance - radius < 0.5f &&
                       (obstacle.walker->IsCar() ||
                        !(obstacle.walker->BlockedBy() == WalkerId() && WalkerId() < obstacle.walker->WalkerId()));
  if (blocked) {
    // A car that stands waiting for this person, close in its way: the person turns back
    // rather than wait for it for good or walk into it.
    if (obstacle.walker->IsCar() && obstacle.walker->BlockedBy() == WalkerId()) from_ = to;
    Output(steering, 1, 0);
    return;
  }
  // Throttle falls with the angle, 0.5 at 45° and 0 from 90° on, so a person turns on the spot
  // before walking off.
  Output(steering, 0, math::Clamp01(1.f - std::fabs(angle) / 90.f));
}

}  // namespace engine
