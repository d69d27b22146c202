/*
 * Turns the projector's transform and lens values into a matrix, and that matrix into a world box.
 * RenderSystem lists the projector while it is enabled and uses both to choose the draws that
 * receive its picture.
 */
#include "engine/render/Projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderSystem.h"

namespace engine {

void Projector::Fields(FieldVisitor& v) {
  FIELD(v, nearClipPlane);
  FIELD(v, farClipPlane);
  FIELD(v, fieldOfView);
  FIELD(v, aspectRatio);
  FIELD(v, orthographic);
  FIELD(v, orthographicSize);
  FIELD(v, ignoreLayers);
  FIELD(v, material);
}

Mat4 Projector::ViewProjection() const {
  // Built from rotation and position alone, so scale doesn't stretch the projection.
  Mat4 world = glm::mat4_cast(transform().Rotation());
  world[3] = Vec4(transform().Position(), 1.f);
  const float nearClip = std::max(nearClipPlane, 1e-3f);
  // Keeps the depth range from collapsing: near 5 with far 2 gives far 5.001.
  const float farClip = std::max(farClipPlane, nearClip + 1e-3f);
  const float aspect = std::max(aspectRatio, 1e-3f);
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                     orthographicSize, nearClip, farClip)
                   : glm::perspectiveLH_NO(math::Clamp(fieldOfView, 1e-2f, 179.f) * math::kDeg2Rad, aspect,
                                           nearClip, farClip);
  return projection * glm::inverse(world);
}

Bounds Projector::VolumeBounds() const {
  const Mat4 toWorld = glm::inverse(ViewProjection());
  Bounds b;
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the corner: i = 5 is (1, -1, 1).
    const Vec4 corner = toWorld * Vec4(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f, 1.f);
    const Vec3 p = Vec3(corner) / corner.w;
    // The first corner replaces the default box, so that box doesn't count.
    if (first)
      b = {p, Vec3(0.f)};
    else
      b.Encapsulate(p);
    first = false;
  }
  return b;
}

void Projector::OnEnable() { RenderSystem::Of().Add(this); }
// Find gives null without a runtime, so a late disable is harmless.
void Projector::OnDisable() { if (RenderSystem* system = RenderSystem::Find()) system->Remove(this); }
void Projector::OnDestroy() { if (RenderSystem* system = RenderSystem::Find()) system->Remove(this); }

}  // namespace engine
