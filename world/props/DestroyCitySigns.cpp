/*
 * The first hard player hit latches struck_ and schedules removal, so later hits don't schedule it
 * again.
 */
#include "world/props/DestroyCitySigns.h"

#include "engine/core/Find.h"
#include "world/props/HardHit.h"

namespace game {

void DestroyCitySigns::OnCollisionEnter(const engine::Collision& collision) {
  if (struck_ || !IsHardPlayerHit(collision, kBreakingSpeed)) return;
  struck_ = true;
  engine::Destroy(&gameObject(), kRemoveSeconds);
}

}  // namespace game
