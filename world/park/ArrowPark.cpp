/*
 * Moves the object between two heights fixed at Start, because Update overwrites the position they
 * derive from.
 */
#include "world/park/ArrowPark.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ArrowPark::Start() {
  const engine::Vec3 at = transform().Position();
  topPosition_ = at + engine::Vec3(0, kTravel, 0);
  bottomPosition_ = at - engine::Vec3(0, kTravel, 0);
}

void ArrowPark::Update() {
  // Runs 0 to 1 and back: 0.25 puts the arrow 0.25 m above its place.
  const float s = engine::math::PingPong(static_cast<float>(engine::Time::Now()), 1.f);
  transform().SetPosition(topPosition_ + (bottomPosition_ - topPosition_) * s);
}

}  // namespace game
