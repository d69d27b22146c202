/*
 * Turns a path direction and obstacle hits into pedal and wheel values for one car. Update works
 * per frame: it places the path agent, prunes the list of chase candidates and picks the nearest.
 * FixedUpdate works per physics step: Navigation fills gasValue_, brakeValue_ and steerValue_,
 * ObstacleRays measures what is near, ApplyInputs hands the values to the car, and StuckCheck may
 * flip its direction for the next step. The trigger callbacks feed both paths through
 * targetsInZone and the brake zone fields.
 */
#include "world/ai/Dravik_AICarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "world/ai/Dravik_AIBrakeZone.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

engine::Event<Dravik_AICarController*> Dravik_AICarController::OnDravikAISpawned;
engine::Event<Dravik_AICarController*> Dravik_AICarController::OnDravikAIDestroyed;

void Dravik_AICarController::OnEnable() { OnDravikAISpawned.Invoke(this); }

void Dravik_AICarController::OnDisable() { OnDravikAIDestroyed.Invoke(this); }

void Dravik_AICarController::Start() {
  carController_.Reset(gameObject().GetComponent<Dravik_CarControllerV3>());
  if (Dravik_CarControllerV3* car = carController_.Get()) {
    car->externalController = true;
    // A seat parks the car nobody sits in; this driver is in it.
    car->SetCanControl(true);
  }
  rigid_.Reset(gameObject().GetComponent<engine::Rigidbody>());
  if (!waypointsContainer) waypointsContainer.Reset(engine::FindObjectOfType<Dravik_AIWaypointsContainer>());

  engine::GameObject* navigator = engine::GameObject::Create("Navigator");
  navigator->transform().SetParent(&transform(), false);
  auto* agent = navigator->AddComponent<engine::NavMeshAgent>();
  agent->radius = 1;
  // Speed 1 keeps the desired velocity at about unit length, so Navigation can read its sideways
  // part as a steering amount.
  agent->speed = 1;
  agent->angularSpeed = 100000;
  agent->acceleration = 100000;
  agent->height = 1;
  agent->avoidancePriority = 99;
  // The agent must not move or turn its own transform: Update pins it to the car's front, and only
  // its desired velocity is used.
  agent->updatePosition = false;
  agent->updateRotation = false;
  navigator_.Reset(agent);

  engine::GameObject* detector = engine::GameObject::Create("Detector");
  detector->transform().SetParent(&transform(), false);
  auto* sphere = detector->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  // The radius is copied once, so a later change of detectorRadius moves only the drop distance in
  // Update, not this sphere.
  sphere->radius = detectorRadius;
  detector_.Reset(detector);
}

// Takes only the forward offset of the front left wheel, so the point stays on the car's centre
// line: a wheel 1.4 m ahead and 0.8 m to the side gives 1.4 m straight ahead. Without a car or
// wheel it is the driver's own position.
Vec3 Dravik_AICarController::FrontPoint() const {
  const Dravik_CarControllerV3* car = carController_.Get();
  float ahead = 0;
  if (car != nullptr)
    if (const Dravik_WheelCollider* wheel = car->FrontLeftWheelCollider.Get())
      ahead = car->transform().InverseTransformPoint(wheel->transform().Position()).z;
  return transform().Position() + transform().Forward() * ahead;
}

void Dravik_AICarController::Update() {
  const Dravik_CarControllerV3* car = carController_.Get();
  if (car == nullptr || !car->canControl) return;
  if (engine::NavMeshAgent* agent = navigator_.Get()) agent->transform().SetPosition(FrontPoint());
  // Backwards, so that a removal never skips the entry after it.
  const float reach = 1.25f * detectorRadius;
  // Trigger exits don't remove chase candidates, so this pass does. The wider reach keeps a car at
  // the detector's edge from dropping out at once: with a radius of 100 m it stays listed up to
  // 125 m. Null entries go too, which lets the next loop use each pointer unchecked.
  for (size_t i = targetsInZone.size(); i-- > 0;) {
    const Dravik_CarControllerV3* t = targetsInZone[i].Get();
    if (t == nullptr || !t->gameObject().ActiveInHierarchy() ||
        math::Distance(t->transform().Position(), transform().Position()) > reach)
      targetsInZone.erase(targetsInZone.begin() + static_cast<std::ptrdiff_t>(i));
  }
  engine::GameObject* nearest = nullptr;
  float best = 0;
  for (const auto& ref : targetsInZone) {
    Dravik_CarControllerV3* t = ref.Get();
    // Squared distances order the cars just as real ones do, without a square root.
    const float d2 = math::SqrMagnitude(t->transform().Position() - transform().Position());
    if (nearest == nullptr || d2 < best) {
      nearest = &t->gameObject();
      best = d2;
    }
  }
  // An empty list clears the target, and in ChaseTarget mode Navigation then returns false and the
  // car brakes fully.
  targetChase.Reset(nearest);
}

void Dravik_AICarController::OnTriggerEnter(engine::Collider& other) {
  if (const auto* zone = other.gameObject().GetComponent<Dravik_AIBrakeZone>()) {
    inBrakeZone_ = true;
    brakeZoneSpeed_ = zone->targetSpeed;
  }
  const engine::Rigidbody* body = other.attachedRigidbody();
  if (body == nullptr) return;
  Dravik_CarControllerV3* car = body->gameObject().GetComponentInParent<Dravik_CarControllerV3>();
  if (car == nullptr || car == carController_.Get() || !car->gameObject().CompareTag(targetTag)) return;
  // A car can enter with several colliders, each raising this event, so it is listed only once.
  const bool listed = std::any_of(targetsInZone.begin(), targetsInZone.end(), [car](const auto& r) { return r.Get() == car; });
  if (!listed) targetsInZone.emplace_back(car);
}

void Dravik_AICarController::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().GetComponent<Dravik_AIBrakeZone>() != nullptr) {
    inBrakeZone_ = false;
    brakeZoneSpeed_ = 0;
  }
}

// The check here is what allows the helpers below to dereference carController_ without their own.
// Navigation runs before ObstacleRays and so steers by the rays of the previous step. When it
// fails, the rays are skipped, but the full brake still goes out through ApplyInputs.
void Dravik_AICarController::FixedUpdate() {
  Dravik_CarControllerV3* car = carController_.Get();
  if (car == nullptr || !car->canControl) return;
  if (Navigation()) {
    ObstacleRays();
  } else {
    FullBrake();
  }
  ApplyInputs();
  StuckCheck();
}

void Dravik_AICarController::FullBrake() {
  steerValue_ = gasValue_ = 0;
  brakeValue_ = 1;
}

bool Dravik_AICarController::Navigation() {
  const Dravik_CarControllerV3& car = *carController_.Get();
  engine::NavMeshAgent* agent = navigator_.Get();
  float navSteer = 0;
  // The sideways part of the path direction in the car's frame, positive to the right. A path 30
  // degrees to the right has x = 0.5 and steers 0.75; from about 42 degrees on, the wheel is at
  // full lock.
  if (agent != nullptr) navSteer = math::Clamp(1.5f * transform().InverseTransformDirection(agent->DesiredVelocity()).x, -1.f, 1.f);
  if (_AIType == AIType::FollowWaypoints) {
    const Dravik_AIWaypointsContainer* container = waypointsContainer.Get();
    if (container == nullptr) {
      engine::Log::Error("Waypoints Container Couldn't Found!");
      return false;
    }
    if (container->waypoints.empty()) {
      engine::Log::Error("Waypoints Container Doesn't Have Any Waypoints!");
      return false;
    }
    // Needs the empty check above, since std::clamp requires an upper bound not below the lower.
    // With 5 waypoints, a scene value of 9 becomes 4.
    currentWaypoint = std::clamp(currentWaypoint, 0, static_cast<int>(container->waypoints.size()) - 1);
    if (const engine::GameObject* w = container->waypoints[static_cast<size_t>(currentWaypoint)].Get()) {
      const Vec3 target = w->transform().Position();
      if (agent != nullptr && agent->IsOnNavMesh()) agent->SetDestination(target);
      const Vec3 here = transform().Position();
      // The target is taken at the car's own height, so a waypoint placed above or below the road
      // still counts as passed.
      if (math::Distance(here, Vec3(target.x, here.y, target.z)) < static_cast<float>(nextWaypointPassRadius)) {
        ++currentWaypoint;
        ++totalWaypointPassed;
        // With 5 waypoints, passing index 4 makes the index 5, which wraps to 0 and completes a
        // lap.
        if (currentWaypoint >= static_cast<int>(container->waypoints.size())) {
          currentWaypoint = 0;
          ++lap;
        }
      }
    }
  } else {
    const engine::GameObject* target = targetChase.Get();
    if (target == nullptr) return false;
    if (agent != nullptr && agent->IsOnNavMesh()) agent->SetDestination(target->transform().Position());
  }

  const float speed = car.speed;
  const bool gear = car.changingGear;
  if (inBrakeZone_) {
    // A stop zone (0 km/h or less) asks for no gas and a full brake rather than dividing by it.
    gasValue_ = gear || brakeZoneSpeed_ <= 0 ? 0.f : 1.f - math::Clamp01(speed / brakeZoneSpeed_);
  } else if (speed < 10) {
    gasValue_ = gear ? 0.f : 1.f;
  } else {
    // Turning along the path eases the gas a little and obstacle input gives it back: navSteer 1
    // with no obstacle yields 0.9. No gas is given during a gear change.
    gasValue_ = gear ? 0.f : math::Clamp(1 + std::fabs(rayInput_) / 10 - std::fabs(navSteer) / 10, 0.75f, 1.f);
  }
  // A strong obstacle reading replaces the path instead of adding to it. The direction factor
  // mirrors the wheel in reverse: path 0.4 and rays -0.2 give 0.2 forwards and -0.2 backwards.
  steerValue_ = math::Clamp(ignoreWaypointNow ? rayInput_ : navSteer + rayInput_, -1.f, 1.f) * static_cast<float>(car.direction);
  if (inBrakeZone_) {
    // For a zone of 50 km/h, 75 km/h brakes at 0.5 and 100 km/h or more at 1. Below 50 the brake
    // is 0 and the gas above takes over, 0.4 at 30 km/h.
    brakeValue_ = brakeZoneSpeed_ <= 0 ? 1.f : math::Clamp01((speed - brakeZoneSpeed_) / brakeZoneSpeed_);
  } else {
    // Outside zones the car brakes only for bends, from 25 km/h up: a steer of 0.6 brakes at 0.15.
    brakeValue_ = speed < 25 ? 0.f : 0.25f * std::min(std::fabs(steerValue_), 1.f);
  }
  return true;
}

// Each weight has the opposite sign to its angle, so a hit pushes the steering away from its side,
// harder the closer it is.
void Dravik_AICarController::ObstacleRays() {
  struct Ray {
    float angle;
    int length;
    float weight;
  };
  const Ray rays[6] = {{25, wideRayLength, -0.5f}, {-25, wideRayLength, 0.5f}, {7, tightRayLength, -1.f},
                       {-7, tightRayLength, 1.f},  {90, sideRayLength, -1.f},  {-90, sideRayLength, 1.f}};
  const Vec3 origin = FrontPoint();
  const engine::Transform& root = const_cast<engine::Transform&>(transform()).Root();
  float sum = 0;
  bool any = false;
  for (const Ray& ray : rays) {
    const float length = static_cast<float>(ray.length);
    // A length of 0 or less switches a ray off and keeps the division below valid.
    if (length <= 0) continue;
    const Vec3 direction = math::AngleAxis(ray.angle, transform().Up()) * transform().Forward();
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, length, static_cast<uint32_t>(obstacleLayers),
                                                                    engine::Physics::Triggers::Ignore)) {
      // The rays start within the car, so colliders sharing its root are passed over; asking for
      // all hits lets the obstacle behind them still be found.
      if (hit.collider == nullptr || hit.collider->isTrigger || &hit.collider->transform().Root() == &root) continue;
      // A hit at 5 m on a 20 m ray of weight -1 adds -0.75, enough alone to set ignoreWaypointNow.
      sum += ray.weight * (1 - math::Clamp01(hit.distance / length));
      any = true;
      break;
    }
  }
  raycasting_ = any;
  rayInput_ = any ? sum : 0.f;
  ignoreWaypointNow = any && std::fabs(rayInput_) > 0.5f;
}

void Dravik_AICarController::ApplyInputs() {
  Dravik_CarControllerV3& car = *carController_.Get();
  const float speed = car.speed;
  if (car.direction == 1) {
    // The limit fades the gas out over the last tenth: at a maximum of 100 km/h it is full up to
    // 90, half at 95 and zero at 100.
    car.gasInput = limitSpeed ? gasValue_ * math::Clamp01(10 * (1 - math::Clamp01(speed / maximumSpeed))) : gasValue_;
  } else {
    car.gasInput = 0;
  }
  // Closes a share of the gap per step, 0.4 of it for a step of 0.02 s; the clamp prevents
  // overshoot on long steps.
  car.steerInput = smoothedSteer ? math::Lerp(car.steerInput, steerValue_, math::Clamp01(engine::Time::DeltaTime() * 20)) : steerValue_;
  // Reversing, the car backs on its brake pedal.
  car.brakeInput = car.direction == 1 ? brakeValue_ : gasValue_;
}

// Two seconds of crawling start the reverse; it ends when the timer reaches 4 s or the speed 25
// km/h. Speeds between 5 and 25 neither add to the timer nor clear it.
void Dravik_AICarController::StuckCheck() {
  Dravik_CarControllerV3& car = *carController_.Get();
  const engine::Rigidbody* body = rigid_.Get();
  const float forward = body ? transform().InverseTransformDirection(body->Velocity()).z : 0.f;
  if (car.speed <= 5 && forward < 1) stuckTimer_ += engine::Time::DeltaTime();
  if (stuckTimer_ >= 2) car.direction = -1;
  // Must follow the reverse test, which is also true at 4 s, so that forward wins.
  if (stuckTimer_ >= 4 || car.speed >= 25) {
    car.direction = 1;
    stuckTimer_ = 0;
  }
}

}  // namespace game
