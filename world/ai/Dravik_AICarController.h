#pragma once
// Drives a Dravik_CarControllerV3 without a player, as its external controller: it follows
// a loop of waypoints, or chases the nearest car tagged `targetTag` inside its detector,
// steering by a navigation-mesh path and six obstacle rays, limiting its speed, slowing in
// brake zones and backing out when stuck. Every physics step, while the car may be
// controlled, it writes the car's gas, brake and steering inputs.
//
// It makes two children: "Navigator", a nav agent that only plans (moved to the car's front
// every frame), and "Detector", a trigger sphere that finds chase targets.
// OnDravikAISpawned is raised when it is enabled and OnDravikAIDestroyed when it is disabled
// or destroyed, so a listener's list never keeps a pooled or removed driver.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "world/ai/Dravik_AIWaypointsContainer.h"

namespace game {

class Dravik_AICarController final : public engine::Component {
  ENGINE_COMPONENT(Dravik_AICarController)

 public:
  enum class AIType { FollowWaypoints = 0, ChaseTarget = 1 };

  static engine::Event<Dravik_AICarController*> OnDravikAISpawned;
  static engine::Event<Dravik_AICarController*> OnDravikAIDestroyed;

  engine::Ref<Dravik_AIWaypointsContainer> waypointsContainer;  // the scene's first when unset
  int currentWaypoint = 0;
  int lap = 0;
  int totalWaypointPassed = 0;
  engine::Ref<engine::GameObject> targetChase;
  std::string targetTag = "Player";
  AIType _AIType = AIType::FollowWaypoints;
  int wideRayLength = 20;   // m
  int tightRayLength = 20;  // m
  int sideRayLength = 3;    // m
  int obstacleLayers = -1;  // layer mask
  bool limitSpeed = false;
  float maximumSpeed = 100.f;  // km/h
  bool smoothedSteer = true;
  int nextWaypointPassRadius = 40;  // m
  float detectorRadius = 100.f;     // m
  bool ignoreWaypointNow = false;
  std::vector<engine::Ref<Dravik_CarControllerV3>> targetsInZone;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, waypointsContainer);
    FIELD(v, currentWaypoint);
    FIELD(v, lap);
    FIELD(v, totalWaypointPassed);
    FIELD(v, targetChase);
    FIELD(v, targetTag);
    FIELD(v, _AIType);
    FIELD(v, wideRayLength);
    FIELD(v, tightRayLength);
    FIELD(v, sideRayLength);
    FIELD(v, obstacleLayers);
    FIELD(v, limitSpeed);
    FIELD(v, maximumSpeed);
    FIELD(v, smoothedSteer);
    FIELD(v, nextWaypointPassRadius);
    FIELD(v, detectorRadius);
    FIELD(v, ignoreWaypointNow);
  }
  // Before the car turns its inputs into torques.
  int ExecutionOrder() const override { return -30; }

  float GasValue() const { return gasValue_; }
  float BrakeValue() const { return brakeValue_; }
  float SteerValue() const { return steerValue_; }
  float RayInput() const { return rayInput_; }
  bool InBrakeZone() const { return inBrakeZone_; }
  float StuckTimer() const { return stuckTimer_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Vec3 FrontPoint() const;
  // False when the step ends with a full brake.
  bool Navigation();
  void ObstacleRays();
  void ApplyInputs();
  void StuckCheck();
  void FullBrake();

  engine::Ref<Dravik_CarControllerV3> carController_;
  engine::Ref<engine::Rigidbody> rigid_;
  engine::Ref<engine::NavMeshAgent> navigator_;
  engine::Ref<engine::GameObject> detector_;
  float rayInput_ = 0;
  bool raycasting_ = false;
  float stuckTimer_ = 0;
  float steerValue_ = 0, gasValue_ = 0, brakeValue_ = 0;
  bool inBrakeZone_ = false;
  float brakeZoneSpeed_ = 0;  // km/h
};

}  // namespace game
