/*
 * Builds a camera's view and projection matrices and converts points between world, viewport and
 * screen space with them. View space is left-handed with z forward, and the z of a converted point
 * is its view depth throughout. Screen positions and the aspect ratio rest on PixelRect, the part
 * of the target the camera covers. Enabled cameras register with the RenderSystem, which answers
 * Main, Current and AllCameras; without one these give null or an empty list.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

void Camera::Fields(FieldVisitor& v) {
  FIELD(v, fieldOfView);
  FIELD(v, nearClipPlane);
  FIELD(v, farClipPlane);
  FIELD(v, orthographic);
  FIELD(v, orthographicSize);
  FIELD(v, rect);
  FIELD(v, cullingMask);
  FIELD(v, depth);
  FIELD(v, clearFlags);
  FIELD(v, backgroundColor);
  FIELD(v, targetTexture);
  FIELD(v, targetTextureWidth);
  FIELD(v, targetTextureHeight);
}

// A texture already assigned wins over the two sizes, and both must be positive for one to be
// made.
void Camera::Awake() {
  if (!targetTexture && targetTextureWidth > 0 && targetTextureHeight > 0) {
    targetTexture.Reset(std::make_shared<RenderTexture>(targetTextureWidth, targetTextureHeight));
  }
}

void Camera::OnEnable() { RenderSystem::Of().Add(this); }
void Camera::OnDisable() { if (RenderSystem* system = RenderSystem::Find()) system->Remove(this); }
void Camera::OnDestroy() { if (RenderSystem* system = RenderSystem::Find()) system->Remove(this); }

Camera* Camera::Main() {
  RenderSystem* system = RenderSystem::Find();
  return system != nullptr ? system->MainCamera() : nullptr;
}

Camera* Camera::Current() {
  RenderSystem* system = RenderSystem::Find();
  return system ? system->CurrentCamera() : nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  RenderSystem* system = RenderSystem::Find();
  return system ? system->Cameras() : std::vector<Camera*>{};
}

int Camera::TargetWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }
int Camera::TargetHeight() const { return targetTexture ? targetTexture->Height() : Screen::Height(); }

// The edges are clamped, not the size: x -0.25 with width 1 covers 0 to 0.75, which is 600 of 800
// pixels. The minimum of one pixel keeps Aspect and ScreenToViewportPoint from dividing by zero.
Vec4 Camera::PixelRect() const {
  const float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
  const float x0 = math::Clamp01(rect.x), y0 = math::Clamp01(rect.y);
  const float x1 = math::Clamp01(rect.x + rect.z), y1 = math::Clamp01(rect.y + rect.w);
  return {x0 * w, y0 * h, std::max((x1 - x0) * w, 1.f), std::max((y1 - y0) * h, 1.f)};
}

float Camera::Aspect() const {
  const Vec4 r = PixelRect();
  return r.z / r.w;
}

// Built from rotation and position alone, so the transform's scale does not distort the view.
Mat4 Camera::WorldToCameraMatrix() const {
  if (viewOverride_) return *viewOverride_;
  Mat4 world = glm::mat4_cast(transform().Rotation());
  world[3] = Vec4(transform().Position(), 1.f);
  return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
  if (projectionOverride_) return *projectionOverride_;
  // Near stays above zero and far beyond near, as equal planes would make the projection divide by
  // zero.
  const float nearClip = std::max(nearClipPlane, 1e-4f);
  const float farClip = std::max(farClipPlane, nearClip + 1e-3f);
  if (orthographic) {
    // orthographicSize is half the height: 5 at aspect 2 shows 20 by 10 units.
    const float h = orthographicSize, w = orthographicSize * Aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
  }
  const float fov = math::Clamp(fieldOfView, 1e-2f, 179.f) * math::kDeg2Rad;
  return glm::perspectiveLH_NO(fov, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec4 view = WorldToCameraMatrix() * Vec4(world, 1.f);
  const Vec4 clip = ProjectionMatrix() * view;
  // Behind the camera the projection flips; keep the sign of w so callers can test z.
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 v = WorldToViewportPoint(world);
  const Vec4 r = PixelRect();
  return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const Mat4 inverseProjection = glm::inverse(ProjectionMatrix());
  // A point on the near plane under the viewport position, then along its ray to depth z.
  Vec4 nearPoint = inverseProjection * Vec4(viewport.x * 2.f - 1.f, viewport.y * 2.f - 1.f, -1.f, 1.f);
  // The inverse projection gives homogeneous coordinates, so dividing by w is needed to get the
  // view-space point.
  Vec3 viewPoint = Vec3(nearPoint) / nearPoint.w;
  // Perspective rays start at the view origin, so scaling keeps the point on its ray: near depth
  // 0.3 and z 3 scale by 10. Orthographic rays are parallel, so x and y stay and only the depth is
  // set.
  if (orthographic)
    viewPoint.z = viewport.z;
  else
    viewPoint *= viewport.z / viewPoint.z;
  return Vec3(glm::inverse(WorldToCameraMatrix()) * Vec4(viewPoint, 1.f));
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  const Vec4 r = PixelRect();
  return {(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
