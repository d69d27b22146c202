/*
 * Carries the walker's decisions out on the transform: the callback set in OnEnable keeps the
 * latest speed and turn, FixedUpdate integrates them over one step, and the velocity source
 * reports the speed back to the walker.
 */
#include "engine/traffic/PedestrianMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/traffic/PedestrianWalker.h"

namespace engine {

void PedestrianMover::OnEnable() {
  speed_ = direction_ = 0;
  walker_.Reset(gameObject().GetComponent<PedestrianWalker>());
  if (PedestrianWalker* walker = walker_.Get()) {
    walker->SetUpdateCallback([this](float steering, float brake, float throttle, bool) {
      speed_ = math::Clamp01(throttle - brake) * walkSpeed;
      direction_ = steering * 45.f;
    });
    walker->SetVelocitySource([this] { return Vec3(0, 0, speed_); });
  }
}

void PedestrianMover::FixedUpdate() {
  const float dt = Time::DeltaTime();
  Transform& t = transform();
  // At 45° with 0.2 s response a 0.02 s step turns 4.5°; the 0.01 floor keeps a zero response from
  // dividing by zero.
  const float turn = direction_ / std::max(0.01f, turnResponse) * dt;
  // Never turn past the aim in one step.
  const float yaw = t.EulerAngles().y + (std::fabs(turn) > std::fabs(direction_) ? direction_ : turn);
  const Quat rotation = math::Euler(0, yaw, 0);
  Vec3 position = t.Position() + rotation * Vec3(0, 0, speed_ * dt);
  if (const PedestrianWalker* walker = walker_.Get()) position.y = walker->SurfaceHeight();
  t.SetPositionAndRotation(position, rotation);
}

}  // namespace engine
