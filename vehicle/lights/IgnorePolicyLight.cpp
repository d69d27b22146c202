/*
 * Sets the layer once in Start, on its own object and then, outside the garage, on one object
 * found by the clone's name.
 */
#include "vehicle/lights/IgnorePolicyLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

void IgnorePolicyLight::Start() {
  constexpr int kIgnoreRaycastLayer = 2;
  gameObject().SetLayer(kIgnoreRaycastLayer);
  if (engine::Runtime::Current().Scenes().ActiveSceneName() == "Garage") return;
  if (engine::GameObject* copy = engine::GameObject::Find(gameObject().Name() + "(Clone)")) copy->SetLayer(kIgnoreRaycastLayer);
}

}  // namespace game
