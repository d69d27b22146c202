/*
 * Registers the light while it is enabled and turns its fields into a LightCommand with bounded
 * values.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Light::Fields(FieldVisitor& v) {
  FIELD(v, type);
  FIELD(v, color);
  FIELD(v, intensity);
  FIELD(v, range);
  FIELD(v, spotAngle);
  FIELD(v, shadows);
  FIELD(v, shadowStrength);
  FIELD(v, cullingMask);
  FIELD(v, renderMode);
}

LightCommand Light::ToCommand() const {
  LightCommand c;
  c.type = type;
  c.position = transform().Position();
  c.direction = transform().Forward();
  c.color = color;
  // Limits apply to the command alone and the fields keep their values: intensity -2 goes out as
  // 0, spotAngle 200 as 179.
  c.intensity = std::max(intensity, 0.f);
  c.range = std::max(range, 0.f);
  c.spotAngle = math::Clamp(spotAngle, 1.f, 179.f);
  c.shadowStrength = math::Clamp01(shadowStrength);
  // Hard and Soft both give true.
  c.shadows = shadows != LightShadows::None;
  return c;
}

void Light::OnEnable() { RenderSystem::Of().Add(this); }
void Light::OnDisable() { if (RenderSystem* system = RenderSystem::Find()) system->Remove(this); }
void Light::OnDestroy() { if (RenderSystem* system = RenderSystem::Find()) system->Remove(this); }

}  // namespace engine
