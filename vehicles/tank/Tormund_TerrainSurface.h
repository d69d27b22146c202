#pragma once
// The texture layers of the scene's terrain under a point, read by the road wheels to find
// the ground they roll on.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class Tormund_TerrainSurface {
 public:
  // The weight of each layer at the splat-map cell under `position`; none without a terrain
  // with a splat map, or outside it.
  static std::optional<std::vector<float>> GetTextureMix(const engine::Vec3& position);
  // The layer of the largest weight there (0 when all are 0 or there is no terrain).
  static int GetMainTexture(const engine::Vec3& position);
};

}  // namespace game
