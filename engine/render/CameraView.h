#pragma once
// What a renderer needs to know about the camera it is drawn for: where it is, its
// frustum, and its slot among this frame's cameras (for camera-facing geometry).
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

struct CameraView {
  Vec3 position{0.f};
  Vec3 forward{0, 0, 1};
  Vec3 up{0, 1, 0};
  Mat4 viewProjection{1.f};
  float drawDistance = 1000;  // m
  int index = 0;              // 0.. in this frame's drawing order
  std::array<Vec4, 6> planes{};  // inward-facing frustum planes (xyz normal, w offset)

  void SetFrustum(const Mat4& viewProjection);
  // False when the box is wholly outside the frustum or beyond the draw distance.
  bool Sees(const Bounds& bounds) const;
};

}  // namespace engine
