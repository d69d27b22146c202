#pragma once
#include "engine/core/Component.h"

namespace game {

// A roadside camera that watches the player car pass while the player camera is in its
// FIXED mode, and moves to a new spot ahead of the car once the car is far away. A rig
// following another vehicle (the flight camera) hands it that vehicle to watch instead.
class Dravik_FixedCamera final : public engine::Component {
  ENGINE_COMPONENT(Dravik_FixedCamera)

 public:
  float maxDistance = 50.f;  // m
  float minimumFOV = 20.f;   // degrees, far away
  float maximumFOV = 60.f;   // degrees, close by
  bool canTrackNow = false;  // set by the player camera
  engine::Ref<engine::GameObject> subject;  // watched instead of the player car while set

  void Fields(engine::FieldVisitor& v) override;

  void ChangePosition();
  float distance() const { return distance_; }

 private:
  // The watched vehicle's transform and speed (km/h); null without one.
  const engine::Transform* Watched(float& speed) const;

 protected:
  void LateUpdate() override;

  engine::Vec3 targetPosition_{0.f};
  engine::Vec3 smoothedTarget_{0.f};
  float distance_ = 0;  // m, camera to car, of the previous frame
};

}  // namespace game
