#include "world/props/FixRotate.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void FixRotate::Update() {
  // Kept within one turn so the angle never grows past float precision.
  euler_.z = std::fmod(euler_.z + kDegreesPerSecond * engine::Time::DeltaTime(), 360.f);
  transform().SetEulerAngles(euler_);
}

}  // namespace game
