/*
 * Registers the flare while it is enabled and, each LateUpdate, moves one visibility value towards
 * 1 or 0.
 */
#include "engine/render/LensFlare.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void LensFlare::Fields(FieldVisitor& v) {
  FIELD(v, brightness);
  FIELD(v, color);
  FIELD(v, fadeSpeed);
}

void LensFlare::LateUpdate() {
  // Stays false without a main camera, so the flare then fades out.
  bool seen = false;
  if (const Camera* camera = Camera::Main()) {
    const Vec3 p = camera->WorldToViewportPoint(transform().Position());
    seen = p.z > camera->nearClipPlane && p.z < camera->farClipPlane && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
  }
  // Unscaled time: a paused or slowed game still fades its flares. No fade speed: no fade.
  const float step = fadeSpeed > 0 ? fadeSpeed * Time::UnscaledDeltaTime() : 1.f;
  // At fadeSpeed 3, a 0.1 s frame steps 0.3: 0, 0.3, 0.6, 0.9, then 1.
  visibility_ = math::MoveTowards(visibility_, seen ? 1.f : 0.f, step);
}

void LensFlare::OnEnable() { RenderSystem::Of().Add(this); }
void LensFlare::OnDisable() {
  // Enabling again starts the fade from 0.
  visibility_ = 0;
  if (RenderSystem* system = RenderSystem::Find()) system->Remove(this);
}
void LensFlare::OnDestroy() { if (RenderSystem* system = RenderSystem::Find()) system->Remove(this); }

}  // namespace engine
