#pragma once
// The answer of a nearest-point or surface-ray query.
#include "engine/core/Math.h"

namespace engine {

struct NavMeshHit {
  bool hit = false;
  Vec3 position{0.f};  // the point found on the mesh
  Vec3 normal{0.f};    // a ray's blocking edge, facing back along the ray
  float distance = 0;  // m from the query's origin
  int mask = 0;        // 1 << area of the polygon there
};

}  // namespace engine
