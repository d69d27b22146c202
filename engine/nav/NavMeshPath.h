#pragma once
// A planned path: its corner points from start to end and whether it reaches the end.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavMeshPathStatus {
  Complete = 0,  // reaches the end
  Partial = 1,   // ends at the reachable point nearest to the end
  Invalid = 2,   // start or end not on the mesh
};

struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
  std::vector<Vec3> corners;

  void Clear() {
    status = NavMeshPathStatus::Invalid;
    corners.clear();
  }
  // Length along the corners (m).
  float Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
  }
};

}  // namespace engine
