/*
 * Ties a scene object to one agent of Detour's crowd. OnEnable registers with NavSystem, Place
 * enters the crowd at the nearest mesh point, and SetDestination has Plan write a finished path
 * into the agent's corridor. Around each crowd step, BeforeStep brings object moves and changed
 * settings to the agent, and AfterStep copies position and heading back. crowdIndex_ is -1 while
 * the agent is outside the crowd; Plan, Follow and AfterStep need a valid index.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCrowd.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavQuery.h"
#include "engine/nav/NavSystem.h"

namespace engine {
namespace {

// Moves shorter than this are the agent's own rounding, not someone moving the object (m).
constexpr float kMovedEpsilon = 1e-3f;
// A move along the surface that ends farther than this from where the object went is
// treated as a jump: the agent is placed anew (m).
constexpr float kJumpDistance = 0.5f;
// A destination that moved less than this keeps its path (m).
constexpr float kReplanDistance = 0.1f;
// A cut path is planned on once fewer polygons than this are left of it.
constexpr int kReplanLookahead = 32;
constexpr int kCorridorPolys = 256;  // the crowd's corridor length

// Detour takes positions as three floats in a row, so this relies on Vec3 storing x, y and z next
// to each other.
const float* F(const Vec3& v) { return &v.x; }
Vec3 V(const float* f) { return {f[0], f[1], f[2]}; }

// Half extents of the box searched for a mesh point, with a floor for small agents: radius 0.5 and
// height 2 give (1, 2, 1), radius 1.5 gives 3 sideways.
Vec3 PlaceExtents(float radius, float height) {
  const float r = std::max(radius * 2, 1.f);
  return {r, std::max(height, 2.f), r};
}

}  // namespace

void NavMeshAgent::OnEnable() { Runtime::Current().GetSystem<NavSystem>().Add(*this); }

// The destination is dropped too, so an agent enabled again waits for a new SetDestination.
void NavMeshAgent::OnDisable() {
  if (nav_) nav_->Remove(*this);
  hasDestination_ = false;
  stopped_ = false;
  status_ = NavMeshPathStatus::Invalid;
}

bool NavMeshAgent::Place(NavSystem& nav) {
  dtCrowd* crowd = nav.Crowd();
  if (!crowd) return false;
  filterSlot_ = nav.FilterSlot(areaMask);
  const dtQueryFilter filter = NavQuery::Filter(areaMask);
  Vec3 onMesh;
  // Polygon reference 0 is Detour's "none": no polygon of the allowed areas lies within the box.
  if (nav.Query()->Nearest(transform().Position(), PlaceExtents(radius, height), filter, onMesh) == 0) return false;
  dtCrowdAgentParams p{};
  p.radius = radius;
  p.height = height;
  p.maxAcceleration = acceleration;
  p.maxSpeed = speed;
  p.collisionQueryRange = radius * 12;
  p.pathOptimizationRange = radius * 30;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.separationWeight = 2;
  p.queryFilterType = static_cast<unsigned char>(filterSlot_);
  crowdIndex_ = crowd->addAgent(F(onMesh), &p);
  // The crowd answers -1 when it has no free slot.
  if (crowdIndex_ < 0) return false;
  written_ = onMesh;
  if (updatePosition) transform().SetPosition(onMesh);
  // Read back from the transform so that BeforeStep compares like with like; rounding in the
  // transform would otherwise look like somebody moving the object.
  written_ = transform().Position();
  // A destination outlives leaving and joining again, so Warp and a jump in Follow carry on
  // towards it.
  if (hasDestination_) Plan(nav);
  return true;
}

void NavMeshAgent::Leave(NavSystem& nav) {
  if (crowdIndex_ >= 0 && nav.Crowd()) nav.Crowd()->removeAgent(crowdIndex_);
  crowdIndex_ = -1;
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
  if (!nav_ || crowdIndex_ < 0) return false;
  // Measured from the last planned destination, not the last requested one, so small steps add up:
  // a target creeping 0.04 m per call is planned anew at the third call, 0.12 m away.
  if (hasDestination_ && status_ != NavMeshPathStatus::Invalid && glm::distance(target, planned_) < kReplanDistance) {
    destination_ = target;
    return true;
  }
  const Vec3 previous = destination_;
  const bool had = hasDestination_;
  destination_ = target;
  hasDestination_ = true;
  if (Plan(*nav_)) return true;
  // A failed plan returns before it touches the corridor, so the agent still follows its old path
  // and the old destination must be put back to match.
  destination_ = previous;
  hasDestination_ = had;
  return false;
}

// Finds the whole path at once and installs it in the corridor, in place of the crowd's own queued
// request. The target fields set below make the crowd take the path as already valid.
bool NavMeshAgent::Plan(NavSystem& nav) {
  dtCrowd* crowd = nav.Crowd();
  dtCrowdAgent* ag = crowd->getEditableAgent(crowdIndex_);
  const NavQuery& query = *nav.Query();
  const dtQueryFilter& filter = *crowd->getFilter(filterSlot_);
  Vec3 goal;
  const dtPolyRef goalRef = query.Nearest(destination_, query.SnapExtents() * 2.f, filter, goal);
  if (goalRef == 0) return false;
  std::vector<dtPolyRef> polys;
  Vec3 end;
  bool partial = false;
  const Vec3 from = V(ag->npos);
  if (!query.PathPolys(ag->corridor.getFirstPoly(), from, goalRef, goal, filter, polys, end, partial)) return false;
  truncated_ = polys.size() > static_cast<size_t>(kCorridorPolys);
  if (truncated_) {
    polys.resize(kCorridorPolys);
    // The cut path needs an end on its last kept polygon, so the point there nearest to the goal
    // is taken.
    query.Raw().closestPointOnPoly(polys.back(), F(goal), &end.x, nullptr);
  }
  ag->corridor.reset(polys.front(), F(from));
  ag->corridor.setCorridor(F(end), polys.data(), static_cast<int>(polys.size()));
  // Forgets the walls gathered around the old position, so that the crowd collects them again.
  ag->boundary.reset();
  // A cut path counts as partial for the crowd agent, which makes RemainingDistance add the
  // straight gap to the goal. status_ below leaves the cut out, so a long but reachable path still
  // reports Complete.
  ag->partial = partial || truncated_;
  ag->targetRef = goalRef;
  std::copy_n(F(goal), 3, ag->targetPos);
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  planned_ = destination_;
  status_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return true;
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  stopped_ = false;
  status_ = NavMeshPathStatus::Invalid;
  if (nav_ && crowdIndex_ >= 0) nav_->Crowd()->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::HasPath() const { return hasDestination_ && crowdIndex_ >= 0 && status_ != NavMeshPathStatus::Invalid; }

NavMeshPathStatus NavMeshAgent::PathStatus() const { return HasPath() ? status_ : NavMeshPathStatus::Invalid; }

float NavMeshAgent::RemainingDistance() const {
  if (!HasPath()) return std::numeric_limits<float>::infinity();
  const dtCrowdAgent* ag = nav_->Crowd()->getAgent(crowdIndex_);
  const dtPathCorridor& c = ag->corridor;
  if (c.getPathCount() == 0) return std::numeric_limits<float>::infinity();
  const std::vector<dtPolyRef> polys(c.getPath(), c.getPath() + c.getPathCount());
  // Measured along the straightened path through the corridor's remaining polygons, not from
  // polygon to polygon.
  const float along = nav_->Query()->StraightLength(V(ag->npos), V(c.getTarget()), polys);
  return along + (ag->partial ? glm::distance(V(c.getTarget()), V(ag->targetPos)) : 0.f);
}

Vec3 NavMeshAgent::DesiredVelocity() const {
  if (crowdIndex_ < 0 || stopped_) return Vec3(0.f);
  return V(nav_->Crowd()->getAgent(crowdIndex_)->nvel);
}

Vec3 NavMeshAgent::Velocity() const {
  if (crowdIndex_ < 0) return Vec3(0.f);
  return V(nav_->Crowd()->getAgent(crowdIndex_)->vel);
}

Vec3 NavMeshAgent::NextPosition() const {
  if (crowdIndex_ < 0) return transform().Position();
  return V(nav_->Crowd()->getAgent(crowdIndex_)->npos);
}

bool NavMeshAgent::Warp(const Vec3& position) {
  if (!nav_ || !nav_->Crowd()) return false;
  const Vec3 old = transform().Position();
  transform().SetPosition(position);
  // Leaving and joining again gives the agent a fresh corridor at the new place. If no mesh is
  // near, the object goes back and the agent tries to rejoin there.
  Leave(*nav_);
  if (Place(*nav_)) return true;
  transform().SetPosition(old);
  Place(*nav_);
  return false;
}

// Slides the agent along the surface towards the object and keeps its path if it gets there. An
// object moved 3 m through a wall leaves the agent more than kJumpDistance behind, so it is
// removed and placed anew. That can fail and leave crowdIndex_ at -1, which BeforeStep checks.
void NavMeshAgent::Follow(NavSystem& nav, const Vec3& position) {
  dtCrowdAgent* ag = nav.Crowd()->getEditableAgent(crowdIndex_);
  const dtQueryFilter& filter = *nav.Crowd()->getFilter(filterSlot_);
  dtNavMeshQuery& raw = nav.Query()->Raw();
  ag->corridor.movePosition(F(position), &raw, &filter);
  const Vec3 reached = V(ag->corridor.getPos());
  const Vec3 gap = reached - position;
  // Height is left out, since the object may sit above or below the surface it moves over.
  if (glm::length(Vec3(gap.x, 0, gap.z)) <= kJumpDistance) {
    std::copy_n(ag->corridor.getPos(), 3, ag->npos);
    return;
  }
  Leave(nav);
  Place(nav);
}

void NavMeshAgent::BeforeStep(NavSystem& nav) {
  // With updatePosition off the crowd's step moved only the agent, so it goes back to its
  // object every frame; otherwise only when something else moved the object.
  const Vec3 at = transform().Position();
  const Vec3 own = NextPosition();
  const bool moved = updatePosition ? glm::distance(at, written_) > kMovedEpsilon
                                    : glm::length(Vec3(at.x - own.x, 0, at.z - own.z)) > kMovedEpsilon;
  if (moved) {
    Follow(nav, at);
    written_ = at;
    if (crowdIndex_ < 0) return;
  }
  dtCrowd* crowd = nav.Crowd();
  if (nav.FilterMask(filterSlot_) != areaMask) {
    // The slot changes before planning because Plan takes its filter from filterSlot_.
    filterSlot_ = nav.FilterSlot(areaMask);
    if (hasDestination_) Plan(nav);
  }
  if (hasDestination_ && truncated_) {
    const dtCrowdAgent* ag = crowd->getAgent(crowdIndex_);
    // Planning again while up to 31 polygons are left extends the path before the agent reaches
    // the cut.
    if (ag->corridor.getPathCount() < kReplanLookahead) Plan(nav);
  }
  const float limit = hasDestination_ ? SpeedLimit(*crowd->getAgent(crowdIndex_)) : speed;
  stopped_ = hasDestination_ && limit <= 0;
  // Starts from the current parameters so that the flags and separation weight set in Place are
  // kept.
  dtCrowdAgentParams p = crowd->getAgent(crowdIndex_)->params;
  p.radius = radius;
  p.height = height;
  p.maxAcceleration = acceleration;
  p.maxSpeed = limit;
  p.collisionQueryRange = radius * 12;
  p.pathOptimizationRange = radius * 30;
  p.queryFilterType = static_cast<unsigned char>(filterSlot_);
  crowd->updateAgentParameters(crowdIndex_, &p);
}

float NavMeshAgent::SpeedLimit(const dtCrowdAgent& ag) const {
  // Braking begins where the agent, slowing at `acceleration`, comes to rest at the
  // stopping distance. The path is never shorter than the straight line, which is cheap to
  // measure, so the path itself is measured only near the end.
  const float a = std::max(acceleration, 0.01f);
  // The braking distance is v^2 / 2a: 3.5 m/s at 8 m/s^2 needs about 0.77 m, plus the stopping
  // distance. The floor on acceleration above prevents a division by zero.
  const float brakingReach = stoppingDistance + speed * speed / (2 * a);
  const Vec3 end = V(ag.corridor.getTarget());
  const float gap = ag.partial ? glm::distance(end, V(ag.targetPos)) : 0.f;
  if (glm::distance(V(ag.npos), end) + gap > brakingReach) return speed;
  const float left = RemainingDistance() - stoppingDistance;
  if (left <= 0) return 0;
  // The highest speed from which the agent can still stop in the length left: 0.25 m at 8 m/s^2
  // allows sqrt(4) = 2 m/s.
  return std::min(speed, std::sqrt(2 * a * left));
}

void NavMeshAgent::AfterStep(float dt) {
  const dtCrowdAgent* ag = nav_->Crowd()->getAgent(crowdIndex_);
  if (updatePosition) {
    transform().SetPosition(V(ag->npos));
    written_ = transform().Position();
  }
  const Vec3 flat(ag->vel[0], 0, ag->vel[2]);
  // A nearly still agent has no useful heading, and a zero vector cannot be normalized, so the
  // object keeps its rotation.
  if (updateRotation && glm::length(flat) > 0.1f) {
    const Quat facing = math::LookRotation(glm::normalize(flat));
    // The step is in degrees: 120 degrees/s over 0.02 s turns by at most 2.4.
    transform().SetRotation(math::RotateTowards(transform().Rotation(), facing, angularSpeed * dt));
  }
}

}  // namespace engine
