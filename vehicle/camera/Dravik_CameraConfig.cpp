#include "vehicle/camera/Dravik_CameraConfig.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void Dravik_CameraConfig::Fields(engine::FieldVisitor& v) {
  FIELD(v, automatic);
  FIELD(v, distance);
  FIELD(v, height);
}

void Dravik_CameraConfig::OnEnable() {
  if (!automatic) return;
  // Measured upright, so a car parked at an angle gets the same view.
  const engine::Quat rotation = transform().Rotation();
  transform().SetRotation(engine::math::Identity());
  const float extent = MaxBoundsExtent(transform());
  distance = extent * 2.75f;
  height = std::max(extent * 0.6f, 1.f);
  transform().SetRotation(rotation);
}

void Dravik_CameraConfig::SetCameraSettings() {
  Dravik_Camera* camera = Dravik_SceneManager::Instance()->activePlayerCamera.Get();
  if (camera == nullptr) return;
  camera->TPSDistance = distance;
  camera->TPSHeight = height;
}

namespace {

// Whether the object and its parents up to `root` are switched on; while a copy is being
// enabled its children may not count as active yet.
bool SwitchedOn(const engine::Transform& t, const engine::Transform& root) {
  for (const engine::Transform* at = &t; at != nullptr; at = at->Parent()) {
    if (!at->gameObject().ActiveSelf()) return false;
    if (at == &root) return true;
  }
  return true;
}

}  // namespace

float Dravik_CameraConfig::MaxBoundsExtent(const engine::Transform& root) {
  bool any = false;
  engine::Bounds combined;
  for (const engine::Renderer* renderer : root.gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
    if (!renderer->Enabled() || !SwitchedOn(renderer->transform(), root)) continue;
    const engine::RendererKind kind = renderer->Kind();
    if (kind == engine::RendererKind::Trail || kind == engine::RendererKind::Particles) continue;
    if (!any) {
      combined = renderer->GetBounds();
      any = true;
    } else {
      combined.Encapsulate(renderer->GetBounds());
    }
  }
  if (!any) return 0.f;
  return std::max({combined.extents.x, combined.extents.y, combined.extents.z});
}

}  // namespace game
