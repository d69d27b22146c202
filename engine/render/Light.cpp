#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Light::Fields(FieldVisitor& v) {
  Field(v, "type", type);
  Field(v, "color", color);
  Field(v, "intensity", intensity);
  Field(v, "range", range);
  Field(v, "spotAngle", spotAngle);
  Field(v, "shadows", shadows);
  Field(v, "shadowStrength", shadowStrength);
  Field(v, "cullingMask", cullingMask);
  Field(v, "renderMode", renderMode);
}

LightCommand Light::ToCommand() const {
  LightCommand c;
  c.type = type;
  c.position = transform().Position();
  c.direction = transform().Forward();
  c.color = color;
  c.intensity = std::max(intensity, 0.f);
  c.range = std::max(range, 0.f);
  c.spotAngle = math::Clamp(spotAngle, 1.f, 179.f);
  c.shadowStrength = math::Clamp01(shadowStrength);
  c.shadows = shadows != LightShadows::None;
  return c;
}

void Light::OnEnable() { RenderSystem::Of().Add(this); }
void Light::OnDisable() { if (RenderSystem* system = RenderSystem::Find()) system->Remove(this); }
void Light::OnDestroy() { if (RenderSystem* system = RenderSystem::Find()) system->Remove(this); }

}  // namespace engine
