#pragma once
// A terrain's height field and its texture-layer weights (the splat map). Heights are
// samples in 0..1 of size.y on a square grid; the terrain's object sits at its minimum
// corner. Weights are stored [z][x][layer] and read by game code to find the ground type.
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

class TerrainData : public Asset {
 public:
  const char* AssetKind() const override { return "TerrainData"; }
  void Fields(FieldVisitor& v) override;

  // Samples per side (at least 2) and their values, row by row along z.
  void SetHeights(int resolution, std::vector<float> heights);
  int HeightmapResolution() const { return resolution_; }
  const std::vector<float>& Heights() const { return heights_; }
  // Height of grid sample (x, z) in metres above the terrain's base.
  float GetHeight(int x, int z) const;
  // Bilinear height at normalised coordinates u, v in 0..1 (metres above the base).
  float GetInterpolatedHeight(float u, float v) const;

  Vec3 size{1000.f, 600.f, 1000.f};  // extent along x, height range, extent along z (m)

  void SetAlphamaps(int width, int height, int layers, std::vector<float> weights);
  int AlphamapWidth() const { return alphaWidth_; }
  int AlphamapHeight() const { return alphaHeight_; }
  int AlphamapLayers() const { return alphaLayers_; }
  // Weight of `layer` at cell (x, z); 0 outside the map.
  float AlphamapWeight(int x, int z, int layer) const;
  // The weights of the w × h cells from (x, z), [z][x][layer] flattened; cells outside the
  // map read 0.
  std::vector<float> GetAlphamaps(int x, int z, int w, int h) const;
  size_t Version() const { return version_; }

 private:
  int resolution_ = 0;
  std::vector<float> heights_;
  int alphaWidth_ = 0;
  int alphaHeight_ = 0;
  int alphaLayers_ = 0;
  std::vector<float> weights_;
  size_t version_ = 0;
};

}  // namespace engine
