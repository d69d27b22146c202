#pragma once
// A small path follower on four wheel colliders. It asks the navigation mesh for paths to
// its destination (or, patrolling, to random points), keeps their corners as waypoints,
// steers toward the current one, holds a target wheel speed with motor and brake torque,
// and brakes to a stop once the destination is within DistanceToStop.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"
#include "world/police/PlayerTarget.h"

namespace game {

class CarAI final : public engine::Component {
  ENGINE_COMPONENT(CarAI)

 public:
  static constexpr float kPassRadius = 2.f;      // m from carFront at which a waypoint is passed
  static constexpr int kMaxWaypoints = 30;
  static constexpr float kMotorTorque = 400.f;   // N·m per wheel at TorqueFactor 1
  static constexpr float kBrakeTorque = 5000.f;  // N·m per wheel
  static constexpr float kTurnRPM = 100.f;       // target rpm in a right turn past 15 degrees
  static constexpr float kDestinationSearch = 150.f;  // m around a target searched for the mesh
  static constexpr float kRandomRadius = 100.f;  // m of a patrol's next random target

  engine::Ref<engine::WheelCollider> frontLeft, frontRight, backLeft, backRight;
  engine::Ref<engine::GameObject> wheelFL, wheelFR, wheelBL, wheelBR;
  engine::Ref<engine::GameObject> carFront;
  std::vector<std::string> NavigationLayers;  // empty or "AllAreas" first: every area
  int MaxSteeringAngle = 45;  // degrees at a waypoint straight to the side
  int MaxRPM = 150;           // target wheel rpm on straights
  bool Debugger = false;      // log path planning
  bool Patrol = true;         // wander without a destination
  engine::Ref<engine::GameObject> CustomDestination;
  bool move = true;           // cleared by the sensor while something blocks the way
  float AIFOV = 60;           // degrees: a new path must head off within this of the heading
  float DistanceToStop = 20;  // m
  float TorqueFactor = 1;

  void Fields(engine::FieldVisitor& v) override;

  bool IsStopped() const { return IsStopped_; }
  bool HasTarget() const { return HasTarget_; }
  int FailedPaths() const { return FailedPaths_; }
  const std::vector<engine::Vec3>& Waypoints() const { return Waypoints_; }
  int CurrentWaypoint() const { return CurrentWaypoint_; }
  float TargetRPM() const { return TargetRPM_; }

  void CustomPath(const engine::Vec3& destination);
  void RandomPath();

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  std::vector<engine::WheelCollider*> Wheels() const;
  void UpdateWheelPoses();
  void Steer();
  void AdvanceWaypoint();
  void ApplyThrottle();
  void Brake();
  void TrimWaypoints();
  void ExtendPath();
  void ComputeAreaMask();
  // Where the next path starts and which way the car will be heading there.
  void PathStart(engine::Vec3& start, engine::Vec3& heading) const;
  bool IsInFov(const engine::Vec3& point, const engine::Vec3& start, const engine::Vec3& heading) const;
  // Appends the path when corner `first` or the one after it lies in view.
  bool Accept(const std::vector<engine::Vec3>& corners, const engine::Vec3& start, const engine::Vec3& heading);
  void DebugLog(const std::string& message, bool error = false) const;

  std::vector<engine::Vec3> Waypoints_;
  engine::Vec3 TargetPoint_{0.f};
  int CurrentWaypoint_ = 0;
  int AreaMask_ = -1;
  int FailedPaths_ = 0;
  float TargetRPM_ = 0;
  bool HasTarget_ = true;
  bool IsStopped_ = false;
  bool followsPlayer_ = false;  // no destination was set: the player is the destination
  PlayerTarget player_;
};

}  // namespace game
