/*
 * Merges the boxes of the renderers beneath a root; the centre and extent queries each rebuild
 * that union, so every call walks the hierarchy again.
 */
#include "vehicle/car/Dravik_GetBounds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

std::optional<engine::Bounds> Dravik_GetBounds::DrawnBounds(const engine::Transform& root) {
  std::optional<engine::Bounds> bounds;
  for (const engine::Renderer* r : root.gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
    if (r->Kind() == engine::RendererKind::Trail || r->Kind() == engine::RendererKind::Particles) continue;
    if (bounds) {
      bounds->Encapsulate(r->GetBounds());
    } else {
      // The first box is taken as it is: growing an empty box at the origin would pull the origin
      // into the union.
      bounds = r->GetBounds();
    }
  }
  return bounds;
}

engine::Vec3 Dravik_GetBounds::GetBoundsCenter(const engine::Transform& root) {
  const auto bounds = DrawnBounds(root);
  return bounds ? bounds->center : engine::Vec3(0.f);
}

float Dravik_GetBounds::MaxBoundsExtent(const engine::Transform& root) {
  const auto bounds = DrawnBounds(root);
  return bounds ? std::max({bounds->extents.x, bounds->extents.y, bounds->extents.z}) : 0.f;
}

}  // namespace game
