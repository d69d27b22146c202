/*
 * Overwrites the world rotation every frame, which cancels the pitch and roll inherited from the
 * car; without a car nothing is touched.
 */
#include "vehicle/camera/Dravik_ShadowRotConst.h"

#include "engine/core/GameObject.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

void Dravik_ShadowRotConst::Start() {
  if (auto* car = GetComponentInParent<Dravik_CarControllerV3>()) carRoot_ = &car->gameObject();
}

void Dravik_ShadowRotConst::Update() {
  if (const engine::GameObject* car = carRoot_.Get()) {
    transform().SetRotation(engine::math::Euler({90, car->transform().EulerAngles().y, 0}));
  }
}

}  // namespace game
