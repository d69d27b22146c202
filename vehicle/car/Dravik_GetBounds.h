#pragma once
// What an object and everything under it draws, as one box: trail and particle renderers
// are left out, as their bounds follow what they emit rather than the model.
#include <optional>

#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"

namespace game {

class Dravik_GetBounds {
 public:
  // The union of the render bounds under `root`, or none when nothing there draws.
  static std::optional<engine::Bounds> DrawnBounds(const engine::Transform& root);
  // Centre of that union; the zero vector when nothing draws.
  static engine::Vec3 GetBoundsCenter(const engine::Transform& root);
  // The largest of the union's three extents (half sizes); 0 when nothing draws.
  static float MaxBoundsExtent(const engine::Transform& root);
};

}  // namespace game
