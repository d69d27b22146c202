/*
 * Finds the dominant ground texture under a world position. GetMainTexture asks GetTextureMix for
 * the layer weights of a single splat-map cell and picks the largest, so both share one set of
 * bounds checks; nothing is cached between calls.
 */
#include "vehicles/tank/Tormund_TerrainSurface.h"

#include <cmath>

#include "engine/core/Find.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/TerrainData.h"

namespace game {

std::optional<std::vector<float>> Tormund_TerrainSurface::GetTextureMix(const engine::Vec3& position) {
  const auto* terrain = engine::FindObjectOfType<engine::TerrainCollider>();
  const engine::TerrainData* data = terrain ? terrain->terrainData.Get() : nullptr;
  // Sizes of zero are turned away here because the terrain's extent is divided by below.
  if (data == nullptr || data->AlphamapWidth() <= 0 || data->AlphamapHeight() <= 0 || data->size.x <= 0 ||
      data->size.z <= 0)
    return std::nullopt;
  const engine::Vec3 corner = terrain->transform().Position();
  // Shares of the terrain's extent, measured from its corner along the world axes: 250 m into a
  // 500 m side with 512 cells gives 0.5 and cell 256.
  const float u = (position.x - corner.x) / data->size.x, v = (position.z - corner.z) / data->size.z;
  if (u < 0 || u > 1 || v < 0 || v > 1) return std::nullopt;
  // The far edge belongs to the last cell.
  const int x = std::min(static_cast<int>(u * static_cast<float>(data->AlphamapWidth())), data->AlphamapWidth() - 1);
  const int z = std::min(static_cast<int>(v * static_cast<float>(data->AlphamapHeight())), data->AlphamapHeight() - 1);
  return data->GetAlphamaps(x, z, 1, 1);
}

int Tormund_TerrainSurface::GetMainTexture(const engine::Vec3& position) {
  const auto mix = GetTextureMix(position);
  if (!mix) return 0;
  int best = 0;
  float most = 0;
  for (size_t i = 0; i < mix->size(); ++i) {
    // The strict comparison lets the lower index win a tie.
    if ((*mix)[i] > most) {
      most = (*mix)[i];
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace game
