#pragma once
// The sun's depth map: an orthographic view along the sun that covers the first
// `distance` metres in front of a camera, snapped to whole texels so that shadow edges
// stay still while the camera moves.
#include <epoxy/gl.h>

#include "engine/core/Math.h"

namespace engine {

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // World to the sun's clip space for a camera at `eye` looking along `forward`.
  static Mat4 Fit(const Vec3& eye, const Vec3& forward, const Vec3& sunDirection, float distance, int resolution);
  // Receiver offsets that keep lit surfaces from shadowing themselves, sized to one
  // texel of the map Fit() makes: x in the map's depth units, y in metres along the
  // surface normal. A fixed depth offset would be metres wide on a large map and
  // swallow the shadows of small objects whole.
  static Vec2 Bias(float distance, int resolution);

  // Binds the depth target (made or resized to `resolution`) and clears it.
  void Begin(int resolution);
  GLuint DepthTexture() const { return texture_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int resolution_ = 0;
};

}  // namespace engine
