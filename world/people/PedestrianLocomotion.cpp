/*
 * Reads layer 0's state and transition first, then writes three animator floats with a damping
 * time picked for each. A damping of 0 writes the value at once, while a larger one eases toward
 * it over several frames. Parameter names are hashed once in the constructor, so the per-frame
 * writes need no string lookup.
 */
#include "world/people/PedestrianLocomotion.h"

#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float kHold = 1e6f;  // a damping this long keeps the value where it is

}  // namespace

PedestrianLocomotion::PedestrianLocomotion(engine::Animator& animator)
    : animator_(&animator),
      speedHash_(engine::Animator::StringToHash("Speed")),
      angularSpeedHash_(engine::Animator::StringToHash("AngularSpeed")),
      directionHash_(engine::Animator::StringToHash("Direction")) {}

void PedestrianLocomotion::UpdateLocomotion(float speed, float direction) {
  engine::Animator* animator = animator_.Get();
  if (animator == nullptr) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  const bool blending = animator->IsInTransition(0);
  const bool turning = state.IsName("Locomotion.TurnOnSpot") || state.IsName("Locomotion.PlantNTurnLeft") ||
                       state.IsName("Locomotion.PlantNTurnRight");
  const float speedDamp = state.IsName("Locomotion.Idle") ? 0.f : speedDampTime;
  const float angularDamp = blending || state.IsName("Locomotion.WalkRun") ? angularSpeedDampTime : 0.f;
  // Without the hold, a steering change in mid-turn would alter the value that the running turn is
  // based on.
  const float directionDamp = blending || turning ? kHold : 0.f;
  const float dt = engine::Time::DeltaTime();
  animator->SetFloat(speedHash_, speed, speedDamp, dt);
  // Dividing by the response time turns an angle into a rate: 45 degrees to be covered in 0.2 s
  // asks for 225 degrees per second.
  animator->SetFloat(angularSpeedHash_, direction / directionResponseTime, angularDamp, dt);
  animator->SetFloat(directionHash_, direction, directionDamp, dt);
}

}  // namespace game
