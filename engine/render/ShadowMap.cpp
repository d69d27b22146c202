/*
 * Computes an orthographic light matrix, the receiver offsets that suit its texel size, and the
 * depth texture drawn through it. Fit and Bias repeat the same radius and texel formulas, so they
 * need the same distance and resolution and must be changed together. Begin creates the GL objects
 * on first use and leaves its framebuffer, viewport and depth mask set for whatever draws next.
 */
#include "engine/render/ShadowMap.h"
#include "engine/render/Window.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

ShadowMap::~ShadowMap() {
  // GL names can only be deleted while a context is current, so without one the calls are skipped.
  if (!Window::HasCurrentContext()) return;
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_ != 0) glDeleteTextures(1, &texture_);
}

namespace {
constexpr float kDepthRadii = 4.f;  // casters up to this many radii behind the covered sphere still count
}

Vec2 ShadowMap::Bias(float distance, int resolution) {
  const float radius = std::max(distance, 1.f) * 0.5f;
  // At distance 40 and resolution 1024 the radius is 20 and a texel 0.039 m, giving offsets of
  // 0.00039 in depth and 0.059 m along the normal.
  const float texel = 2.f * radius / static_cast<float>(std::max(resolution, 1));
  // The depth range is (kDepthRadii + 1) radii deep and maps onto 0..1.
  return {texel / ((kDepthRadii + 1.f) * radius), 1.5f * texel};
}

Mat4 ShadowMap::Fit(const Vec3& eye, const Vec3& forward, const Vec3& sunDirection, float distance, int resolution) {
  const Vec3 dir = math::Normalized(sunDirection);
  const float radius = std::max(distance, 1.f) * 0.5f;
  const Vec3 centre = eye + math::Normalized(forward) * radius;
  // An up vector parallel to the view direction would leave lookAt without a sideways axis, so a
  // nearly vertical sun uses Z.
  const Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const float depth = radius * kDepthRadii;
  // The view starts at the world origin, not the camera, so the texel grid stays fixed in the
  // world; the camera's position enters only through the projection's bounds.
  Mat4 view = glm::lookAtLH(Vec3(0.f), dir, up);
  // Snap the centre, measured in light space, to the texel grid.
  Vec3 lightCentre = Vec3(view * Vec4(centre, 1.f));
  const float texel = 2.f * radius / static_cast<float>(std::max(resolution, 1));
  // With a texel of 0.0390625, x = 1.0 is 25.6 texels and snaps to 25, or 0.9765625.
  lightCentre.x = std::floor(lightCentre.x / texel) * texel;
  lightCentre.y = std::floor(lightCentre.y / texel) * texel;
  const Mat4 projection = glm::orthoLH_NO(lightCentre.x - radius, lightCentre.x + radius, lightCentre.y - radius,
                                          lightCentre.y + radius, lightCentre.z - depth, lightCentre.z + radius);
  return projection * view;
}

void ShadowMap::Begin(int resolution) {
  if (resolution != resolution_) {
    if (texture_ == 0) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Shadow samplers then return the result of comparing depths, not the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so drawing and reading colour must both be off for the
    // framebuffer to be complete on desktop GL.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    resolution_ = resolution;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, resolution_, resolution_);
  // glClear obeys the depth mask, so with writes still off from an earlier pass the old depths
  // would remain.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
