/*
 * Takes the six frustum planes from sums and differences of a view-projection matrix's rows, then
 * tests boxes against them and the draw distance.
 */
#include "engine/render/CameraView.h"

#include <cmath>

namespace engine {

void CameraView::SetFrustum(const Mat4& m) {
  viewProjection = m;
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (Vec4& p : planes) p /= std::max(glm::length(Vec3(p)), 1e-12f);
}

bool CameraView::Sees(const Bounds& b) const {
  for (const Vec4& p : planes) {
    const Vec3 n(p);
    // The box's half-size along the normal: extents (1, 2, 3) against normal (0, 1, 0) reach 2, so
    // the box is rejected once its centre is more than 2 outside.
    const float reach = std::fabs(n.x) * b.extents.x + std::fabs(n.y) * b.extents.y + std::fabs(n.z) * b.extents.z;
    if (glm::dot(n, b.center) + p.w < -reach) return false;
  }
  return math::Distance(position, b.center) - glm::length(b.extents) <= drawDistance;
}

}  // namespace engine
