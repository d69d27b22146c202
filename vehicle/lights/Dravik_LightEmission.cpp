/*
 * Writes the light's colour to the material's "_Color" once in Awake, so later colour changes are
 * not picked up.
 */
#include "vehicle/lights/Dravik_LightEmission.h"

#include "engine/render/Light.h"

namespace game {

void Dravik_LightEmission::Awake() {
  const auto* light = GetComponent<engine::Light>();
  engine::Renderer* renderer = lightRenderer.Get();
  if (light == nullptr || renderer == nullptr) return;
  if (engine::Material* material = renderer->material()) material->SetColor("_Color", light->color);
}

}  // namespace game
