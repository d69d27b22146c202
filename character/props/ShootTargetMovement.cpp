/*
 * Probes both sides each frame from a raised point, then slides along its own right axis, keeping
 * the last direction while neither probe hits.
 */
#include "character/props/ShootTargetMovement.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace game {

void ShootTargetMovement::Update() {
  const engine::Vec3 from = transform().Position() + transform().Up() * 0.5f;
  const engine::Vec3 right = transform().Right();
  if (engine::Physics::Raycast(from, right, kFeelerLength)) direction_ = -1;
  // Tested last, so a target blocked on both sides heads right.
  if (engine::Physics::Raycast(from, -right, kFeelerLength)) direction_ = 1;
  transform().Translate(right * (direction_ * Speed * engine::Time::DeltaTime()), engine::Space::World);
}

}  // namespace game
