#include "world/race/DragRacerDriver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

void DragRacerDriver::Awake() {
  gameObject().SetTag(kCarTag);
  for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) {
    if (collider->CompareTag("BodyCollider")) collider->gameObject().SetTag(kColliderTag);
  }
  car_ = GetComponent<Dravik_CarControllerV3>();
  // Driven from here, so never announced as the player's car.
  if (Dravik_CarControllerV3* car = car_.Get()) {
    car->externalController = true;
    car->StartEngine(true);
  }
  heading_ = transform().Forward();
}

// After every Awake: the car's seat parks a car nobody sits in, and this driver needs its gearbox.
void DragRacerDriver::Start() {
  if (Dravik_CarControllerV3* car = car_.Get()) car->SetCanControl(true);
}

void DragRacerDriver::FixedUpdate() {
  Dravik_CarControllerV3* car = car_.Get();
  if (car == nullptr) return;
  waited_ += engine::Time::DeltaTime();
  const bool go = waited_ >= startDelay;
  car->gasInput = go ? throttle : 0.f;
  car->brakeInput = go ? 0.f : 1.f;
  const float off = engine::math::SignedAngle(heading_, transform().Forward(), engine::Vec3(0, 1, 0));
  car->steerInput = std::clamp(-off * steerPerDegree, -1.f, 1.f);
}

}  // namespace game
