/*
 * Grows boxes through their corners and tests them by comparing centre distances with half-sizes
 * on each axis, so touching counts as a hit.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

void Bounds::Encapsulate(const Vec3& point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vec3& point) const {
  const Vec3 d = glm::abs(point - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vec3 d = glm::abs(other.center - center);
  const Vec3 reach = extents + other.extents;
  return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

Bounds Bounds::Transformed(const Mat4& m) const {
  // Centre moves with the matrix; each extent axis contributes its absolute image.
  const Vec3 c = Vec3(m * Vec4(center, 1.f));
  // Half-sizes of 0.5 turned 45 degrees about z give 0.5 * 0.707 + 0.5 * 0.707 = 0.707 in x and y.
  const glm::mat3 abs(glm::abs(Vec3(m[0])), glm::abs(Vec3(m[1])), glm::abs(Vec3(m[2])));
  return {c, abs * extents};
}

}  // namespace engine
