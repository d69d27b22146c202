#include "vehicles/bike/RearLookAt.h"

#include "engine/core/Math.h"

namespace game {

// A zero line has no direction: the part keeps its turn rather than taking a broken one.
void RearLookAt::Update() {
  const engine::GameObject* t = target.Get();
  if (t == nullptr) return;
  const engine::Vec3 look = transform().LocalPosition() - t->transform().LocalPosition() + position;
  if (engine::math::SqrMagnitude(look) < 1e-12f) return;
  transform().SetLocalRotation(engine::math::LookRotation(look));
}

}  // namespace game
