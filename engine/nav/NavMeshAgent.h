#pragma once
// An object that walks or drives on the navigation mesh. While enabled and near the mesh it
// is an agent of the crowd: SetDestination plans a path, the crowd steers along it around
// other agents within `speed` and `acceleration`, and it stops once the remaining path is
// within `stoppingDistance`, braking at `acceleration` to come to rest there.
//
// updatePosition: the agent moves its object. Either way, when other code moves the object
// the agent follows it along the surface (or is placed anew after a jump), so with
// updatePosition off the object's own code drives and the agent only plans: its desired
// velocity tells which way the path goes from where the object is.
// updateRotation: the agent turns its object towards its velocity at `angularSpeed`.
//
// Avoidance priority is kept for the callers that set it; the crowd's avoidance treats all
// agents alike.
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshPath.h"

struct dtCrowdAgent;

namespace engine {

class NavSystem;

class NavMeshAgent final : public Component {
  ENGINE_COMPONENT(NavMeshAgent)

 public:
  float speed = 3.5f;             // m/s, top speed
  float angularSpeed = 120.f;     // degrees/s, turning of the object
  float acceleration = 8.f;       // m/s^2
  float stoppingDistance = 0.f;   // m of remaining path at which it stops
  float radius = 0.5f;            // m
  float height = 2.f;             // m
  int avoidancePriority = 50;     // 0 most important .. 99 least
  int areaMask = -1;              // areas it may use (-1: all)
  bool updatePosition = true;
  bool updateRotation = true;

  void Fields(FieldVisitor& v) override {
    FIELD(v, speed);
    FIELD(v, angularSpeed);
    FIELD(v, acceleration);
    FIELD(v, stoppingDistance);
    FIELD(v, radius);
    FIELD(v, height);
    FIELD(v, avoidancePriority);
    FIELD(v, areaMask);
    FIELD(v, updatePosition);
    FIELD(v, updateRotation);
  }

  // False when the agent is not on the mesh or no mesh point lies near `target`.
  bool SetDestination(const Vec3& target);
  const Vec3& Destination() const { return destination_; }
  void ResetPath();
  bool HasPath() const;
  NavMeshPathStatus PathStatus() const;
  // Path length left to the destination (m); the straight gap is added when the path
  // cannot reach it. Infinity without a path.
  float RemainingDistance() const;
  bool IsOnNavMesh() const { return crowdIndex_ >= 0; }
  // Where the crowd wants it to go this frame, avoidance included (m/s, world).
  Vec3 DesiredVelocity() const;
  Vec3 Velocity() const;
  // The agent's own position on the mesh.
  Vec3 NextPosition() const;
  // Moves the agent (and, with updatePosition, its object) to the mesh point near
  // `position`; the path is planned again from there. False when no mesh is near.
  bool Warp(const Vec3& position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavSystem;
  // Joins the crowd at its object's position; false when off the mesh.
  bool Place(NavSystem& nav);
  void Leave(NavSystem& nav);
  // Before the crowd step: follow object moves, refresh settings, stop within reach.
  void BeforeStep(NavSystem& nav);
  void AfterStep(float dt);
  // Top speed this frame: full, braking towards the stopping distance, or 0 there.
  float SpeedLimit(const dtCrowdAgent& agent) const;
  bool Plan(NavSystem& nav);
  void Follow(NavSystem& nav, const Vec3& position);
  NavSystem* nav_ = nullptr;
  int crowdIndex_ = -1;
  int filterSlot_ = 0;
  bool hasDestination_ = false;
  bool stopped_ = false;
  bool truncated_ = false;  // the path was cut to the corridor's length; planned on as it goes
  NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
  Vec3 destination_{0.f};
  Vec3 planned_{0.f};       // the destination as last planned
  Vec3 written_{0.f};       // where the agent last put its object
};

}  // namespace engine
