#pragma once
// Axis-aligned box in world or mesh space, given by centre and half-size.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 center{0.f};
  Vec3 extents{0.f};

  static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.f; }
  void SetMinMax(const Vec3& min, const Vec3& max) { *this = FromMinMax(min, max); }
  void Encapsulate(const Vec3& point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount) { extents += Vec3(amount * 0.5f); }
  bool Contains(const Vec3& point) const;
  bool Intersects(const Bounds& other) const;
  // The box that holds this one after an affine transform.
  Bounds Transformed(const Mat4& matrix) const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
