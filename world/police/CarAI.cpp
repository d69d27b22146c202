/*
 * Drives a car along a growing list of waypoints, one physics step at a time. Each step steers
 * toward the stored target point, moves on to the next waypoint when the front is close enough,
 * and then sets motor or brake torque from the average wheel speed. When few waypoints are left, a
 * new path is planned from the end of the list and appended, so the car need not stop between
 * paths. Refused plans leave the list untouched and are counted, and planning is tried again on
 * the next step while waypoints are still short.
 */
#include "world/police/CarAI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavQuery.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

// May be null, so both planners test it before use and count a null as a failed path.
const engine::NavQuery* Query() { return engine::Runtime::Current().GetSystem<engine::NavSystem>().Query(); }

}  // namespace

void CarAI::Fields(engine::FieldVisitor& v) {
  FIELD(v, frontLeft);
  FIELD(v, frontRight);
  FIELD(v, backLeft);
  FIELD(v, backRight);
  FIELD(v, wheelFL);
  FIELD(v, wheelFR);
  FIELD(v, wheelBL);
  FIELD(v, wheelBR);
  FIELD(v, carFront);
  FIELD(v, NavigationLayers);
  FIELD(v, MaxSteeringAngle);
  FIELD(v, MaxRPM);
  FIELD(v, Debugger);
  FIELD(v, Patrol);
  FIELD(v, CustomDestination);
  FIELD(v, move);
  FIELD(v, AIFOV);
  FIELD(v, DistanceToStop);
  FIELD(v, TorqueFactor);
}

void CarAI::Start() {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->SetCenterOfMass(engine::Vec3(0.f));
  // Decided before the player is filled in below, because afterwards a preset destination and the
  // player could not be told apart.
  followsPlayer_ = !CustomDestination;
  if (followsPlayer_) CustomDestination.Reset(player_.Get());
  ComputeAreaMask();
}

// Builds one bit per named area: indices 0 and 3 give 1 | 8 = 9. Names with a negative index are
// skipped, since shifting by one is undefined. "AllAreas" counts only as the first entry.
void CarAI::ComputeAreaMask() {
  if (NavigationLayers.empty() || NavigationLayers.front() == "AllAreas") {
    AreaMask_ = engine::NavAreas::kAllAreas;
    return;
  }
  AreaMask_ = 0;
  for (const std::string& name : NavigationLayers) {
    const int index = engine::NavAreas::FromName(name);
    if (index >= 0) AreaMask_ |= 1 << index;
  }
}

// Leaves out unassigned wheels, so the average speed and the torques cover just the wheels that
// exist.
std::vector<engine::WheelCollider*> CarAI::Wheels() const {
  std::vector<engine::WheelCollider*> out;
  for (const auto* w : {&frontLeft, &frontRight, &backLeft, &backRight}) {
    if (engine::WheelCollider* wheel = w->Get()) out.push_back(wheel);
  }
  return out;
}

// The order matters: Steer sets the target rpm and AdvanceWaypoint sets HasTarget_, and
// ApplyThrottle reads both. Steering uses the point chosen in the previous step.
void CarAI::FixedUpdate() {
  // The player is chased on foot or in whichever car it has got into.
  if (followsPlayer_) CustomDestination.Reset(player_.Get());
  UpdateWheelPoses();
  Steer();
  AdvanceWaypoint();
  ApplyThrottle();
  TrimWaypoints();
}

void CarAI::UpdateWheelPoses() {
  if (engine::WheelCollider* first = frontLeft.Get()) first->ConfigureVehicleSubsteps(5.f, 12, 15);
  const std::pair<const engine::Ref<engine::WheelCollider>*, const engine::Ref<engine::GameObject>*> pairs[] = {
      {&frontLeft, &wheelFL}, {&frontRight, &wheelFR}, {&backLeft, &wheelBL}, {&backRight, &wheelBR}};
  for (const auto& [collider, model] : pairs) {
    if (!*collider || !*model) continue;
    engine::Vec3 position;
    engine::Quat rotation;
    (*collider)->GetWorldPose(position, rotation);
    (*model)->transform().SetPositionAndRotation(position, rotation);
  }
}

void CarAI::Steer() {
  // In the car's own axes x is the sideways offset, so x over distance is the sine of the bearing.
  // A point 3 m right and 4 m ahead gives 3 / 5 * 45 = 27 degrees, which is past 15 and selects
  // kTurnRPM. The distance test avoids dividing by zero on the point itself.
  const engine::Vec3 local = transform().InverseTransformPoint(TargetPoint_);
  const float distance = engine::math::Magnitude(local);
  const float angle = distance > 0 ? local.x / distance * static_cast<float>(MaxSteeringAngle) : 0.f;
  if (frontLeft) frontLeft->steerAngle = angle;
  if (frontRight) frontRight->steerAngle = angle;
  TargetRPM_ = angle > 15.f ? kTurnRPM : static_cast<float>(MaxRPM);
}

void CarAI::AdvanceWaypoint() {
  const int count = static_cast<int>(Waypoints_.size());
  if (CurrentWaypoint_ < count) {
    TargetPoint_ = Waypoints_[static_cast<size_t>(CurrentWaypoint_)];
    HasTarget_ = true;
    const engine::Vec3 front = carFront ? carFront->transform().Position() : transform().Position();
    // Measured from the front of the car when one is assigned. The next waypoint becomes the
    // target point on the following step.
    if (engine::math::Distance(front, TargetPoint_) < kPassRadius) ++CurrentWaypoint_;
  } else {
    HasTarget_ = false;
  }
  // With 10 waypoints planning starts at index 7, while three are still ahead. An empty list also
  // passes, since 0 >= -3, and that is how the first path gets made.
  if (CurrentWaypoint_ >= count - 3) ExtendPath();
}

void CarAI::ApplyThrottle() {
  const engine::Vec3 front = carFront ? carFront->transform().Position() : transform().Position();
  const engine::Transform* destination = CustomDestination ? &CustomDestination->transform() : nullptr;
  if (destination != nullptr && engine::math::Distance(front, destination->Position()) <= DistanceToStop) {
    // Cleared for this step only: AdvanceWaypoint sets it again while waypoints remain, so the car
    // drives off once the destination moves out of range.
    HasTarget_ = false;
    IsStopped_ = true;
    Brake();
    return;
  }
  IsStopped_ = false;
  // Braking for an obstacle or a lack of waypoints leaves IsStopped_ false; that flag means the
  // destination was reached.
  if (!move || !HasTarget_) {
    HasTarget_ = false;
    Brake();
    return;
  }
  const std::vector<engine::WheelCollider*> wheels = Wheels();
  if (wheels.empty()) return;
  float sum = 0;
  for (auto* w : wheels) {
    // Brake leaves its torque on the wheels, so it has to be released before the motor can move
    // the car.
    w->brakeTorque = 0;
    sum += w->rpm();
  }
  const float rpm = std::trunc(sum / static_cast<float>(wheels.size()));
  // Three bands keep the motor and brake from alternating. For a target of 150, the motor pulls up
  // to 149 rpm, the car rolls freely from 150 to 187, and the brakes come on from 188.
  if (TargetRPM_ > rpm) {
    for (auto* w : wheels) w->motorTorque = TorqueFactor * kMotorTorque;
  } else if (rpm < 1.25f * TargetRPM_) {
    for (auto* w : wheels) w->motorTorque = 0;
  } else {
    Brake();
  }
}

void CarAI::Brake() {
  for (auto* w : Wheels()) {
    w->motorTorque = 0;
    w->brakeTorque = kBrakeTorque;
  }
}

void CarAI::TrimWaypoints() {
  // Drops one old waypoint per step. The index moves down with the list so that it still names the
  // same point: 31 waypoints at index 5 become 30 at index 4. An index of at least 2 ensures that
  // the erased point has been passed.
  if (CurrentWaypoint_ >= 2 && static_cast<int>(Waypoints_.size()) > kMaxWaypoints) {
    Waypoints_.erase(Waypoints_.begin());
    --CurrentWaypoint_;
  }
}

void CarAI::ExtendPath() {
  // A destination takes priority over Patrol, even when both are set.
  if (CustomDestination) {
    CustomPath(CustomDestination->transform().Position());
  } else if (Patrol) {
    RandomPath();
  } else {
    DebugLog("No custom destination assigned and Patrol is set to false");
    HasTarget_ = false;
  }
}

// A new path begins where the planned ones end, not at the car, because it is driven only after
// them. With no waypoints it begins at the car's front.
void CarAI::PathStart(engine::Vec3& start, engine::Vec3& heading) const {
  if (Waypoints_.empty()) {
    const engine::Transform& front = carFront ? carFront->transform() : transform();
    start = front.Position();
    heading = front.Forward();
    return;
  }
  start = Waypoints_.back();
  heading = engine::Vec3(0.f);
  if (Waypoints_.size() >= 2) {
    const engine::Vec3 step = start - Waypoints_[Waypoints_.size() - 2];
    // Two nearly equal points give no usable direction and could divide by zero, so the heading
    // stays zero, which IsInFov measures as 90 degrees.
    if (engine::math::Magnitude(step) >= 0.00001f) heading = engine::math::Normalized(step);
  }
}

bool CarAI::IsInFov(const engine::Vec3& point, const engine::Vec3& start, const engine::Vec3& heading) const {
  const engine::Vec3 to = point - start;
  const float length = engine::math::Magnitude(to);
  const float dot = length > 0 ? engine::math::Dot(heading, to / length) : 0.f;
  // Rounding can push the dot product slightly past 1, where acos returns NaN, hence the clamp. A
  // point 3 m aside and 4 m ahead has a dot of 0.8, about 37 degrees, and passes a limit of 60.
  return std::acos(engine::math::Clamp(dot, -1.f, 1.f)) * 57.29578f < AIFOV;
}

bool CarAI::Accept(const std::vector<engine::Vec3>& corners, const engine::Vec3& start, const engine::Vec3& heading) {
  // Corner 0 is the path's own start and tells nothing about direction. The second chance at
  // corner 2 admits a path whose first bend is off to the side but which then leads ahead.
  const bool inView = (corners.size() > 1 && IsInFov(corners[1], start, heading)) ||
                      (corners.size() > 2 && IsInFov(corners[2], start, heading));
  if (!inView) return false;
  Waypoints_.insert(Waypoints_.end(), corners.begin(), corners.end());
  return true;
}

void CarAI::CustomPath(const engine::Vec3& destination) {
  engine::Vec3 start, heading;
  PathStart(start, heading);
  const engine::NavQuery* query = Query();
  engine::NavMeshHit near;
  engine::NavMeshPath path;
  // The destination may lie off the mesh, so the nearest mesh point within reach stands in for it.
  // The checks run left to right, and the path is calculated only once that point has been found.
  if (query == nullptr || !query->SamplePosition(destination, kDestinationSearch, AreaMask_, near) ||
      !query->CalculatePath(start, near.position, AreaMask_, path) || path.status == engine::NavMeshPathStatus::Invalid) {
    DebugLog("Failed to generate a Custom path. Invalid Path. Generating a new one", true);
    ++FailedPaths_;
    return;
  }
  if (Accept(path.corners, start, heading)) {
    DebugLog("Custom Path generated successfully");
  } else {
    DebugLog("Failed to generate a Custom path. Waypoints are outside the AIFOV. Generating a new one", true);
    ++FailedPaths_;
  }
}

void CarAI::RandomPath() {
  engine::Vec3 start, heading;
  PathStart(start, heading);
  // Centred on the last waypoint, so successive patrol targets wander onward instead of staying
  // around the car.
  const engine::Vec3 origin = Waypoints_.empty() ? transform().Position() : Waypoints_.back();
  // The offset points in any direction, up and down included; the search below brings the target
  // back onto the mesh.
  const engine::Vec3 target = origin + engine::Random::InsideUnitSphere() * kRandomRadius;
  // The mesh point is looked for in the first listed area alone; with no list, in all.
  int searchMask = AreaMask_;
  if (!NavigationLayers.empty() && NavigationLayers.front() != "AllAreas") {
    const int index = engine::NavAreas::FromName(NavigationLayers.front());
    if (index >= 0) searchMask = 1 << index;
  }
  const engine::NavQuery* query = Query();
  engine::NavMeshHit near;
  engine::NavMeshPath path;
  // A path of two corners, a single straight line, is refused here as well, while CustomPath would
  // go on to test its view angle.
  if (query == nullptr || !query->SamplePosition(target, kDestinationSearch, searchMask, near) ||
      !query->CalculatePath(start, near.position, AreaMask_, path) ||
      path.status == engine::NavMeshPathStatus::Invalid || path.corners.size() <= 2) {
    DebugLog("Failed to generate a random path. Invalid Path. Generating a new one", true);
    ++FailedPaths_;
    return;
  }
  if (Accept(path.corners, start, heading)) {
    DebugLog("Random Path generated successfully");
  } else {
    DebugLog("Failed to generate a random path. Waypoints are outside the AIFOV. Generating a new one", true);
    ++FailedPaths_;
  }
}

void CarAI::DebugLog(const std::string& message, bool error) const {
  if (!Debugger) return;
  if (error) {
    engine::Log::Error(message);
  } else {
    engine::Log::Info(message);
  }
}

}  // namespace game
