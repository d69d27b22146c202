/*
 * Holds a terrain's height grid and layer weights as flat arrays, checks them on the way in and
 * answers lookups. Loading runs through the same setters as game code, so a stored array matches
 * its dimensions or is empty. The readers rely on that and clamp or reject only the coordinates
 * they are given.
 */
#include "engine/physics/TerrainData.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void TerrainData::Fields(FieldVisitor& v) {
  FIELD(v, size);
  // Fields works on copies, so loaded values reach the members only through the setters' checks
  // below.
  int resolution = resolution_;
  std::vector<float> heights = heights_;
  Field(v, "heightmapResolution", resolution);
  FIELD(v, heights);
  int aw = alphaWidth_, ah = alphaHeight_, al = alphaLayers_;
  std::vector<float> weights = weights_;
  Field(v, "alphamapWidth", aw);
  Field(v, "alphamapHeight", ah);
  Field(v, "alphamapLayers", al);
  Field(v, "alphamaps", weights);
  if (v.IsLoading()) {
    SetHeights(resolution, std::move(heights));
    SetAlphamaps(aw, ah, al, std::move(weights));
  }
}

void TerrainData::SetHeights(int resolution, std::vector<float> heights) {
  if (resolution < 2 || heights.size() != static_cast<size_t>(resolution) * resolution) {
    // Resolution 0 with no samples is the valid empty state and clears the grid without an error.
    if (resolution != 0 || !heights.empty()) {
      Log::Error(Str("TerrainData '", Name(), "': ", heights.size(), " heights do not fill a ", resolution, "×",
                     resolution, " grid; refused"));
    }
    resolution_ = 0;
    heights_.clear();
  } else {
    // Infinities become 0 as NaN does, so positive infinity does not turn into a full-height peak.
    for (float& h : heights) h = std::isfinite(h) ? std::fmin(std::fmax(h, 0.f), 1.f) : 0.f;
    resolution_ = resolution;
    heights_ = std::move(heights);
  }
  // Counts a refused grid too, since the old heights are gone by then.
  ++version_;
}

float TerrainData::GetHeight(int x, int z) const {
  if (resolution_ == 0) return 0;
  x = math::Clamp(x, 0, resolution_ - 1);
  z = math::Clamp(z, 0, resolution_ - 1);
  // Scaling on read lets size.y change without rewriting the samples.
  return heights_[static_cast<size_t>(z) * resolution_ + x] * size.y;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
  if (resolution_ == 0) return 0;
  const float fx = math::Clamp01(u) * (resolution_ - 1);
  const float fz = math::Clamp01(v) * (resolution_ - 1);
  // Keeps x + 1 on the grid: at resolution 5, u = 1 gives fx = 4, x = 3 and tx = 1, exactly the
  // last sample.
  const int x = std::min(static_cast<int>(fx), resolution_ - 2);
  const int z = std::min(static_cast<int>(fz), resolution_ - 2);
  const float tx = fx - x, tz = fz - z;
  const float a = math::LerpUnclamped(GetHeight(x, z), GetHeight(x + 1, z), tx);
  const float b = math::LerpUnclamped(GetHeight(x, z + 1), GetHeight(x + 1, z + 1), tx);
  return math::LerpUnclamped(a, b, tz);
}

void TerrainData::SetAlphamaps(int width, int height, int layers, std::vector<float> weights) {
  const bool empty = width == 0 && height == 0 && layers == 0 && weights.empty();
  if (!empty && (width <= 0 || height <= 0 || layers <= 0 ||
                 weights.size() != static_cast<size_t>(width) * height * layers)) {
    Log::Error(Str("TerrainData '", Name(), "': ", weights.size(), " weights do not fill ", width, "×", height, "×",
                   layers, " alpha maps; refused"));
    width = height = layers = 0;
    weights.clear();
  }
  alphaWidth_ = width;
  alphaHeight_ = height;
  alphaLayers_ = layers;
  weights_ = std::move(weights);
}

float TerrainData::AlphamapWeight(int x, int z, int layer) const {
  if (x < 0 || z < 0 || layer < 0 || x >= alphaWidth_ || z >= alphaHeight_ || layer >= alphaLayers_) return 0;
  // With width 4 and 3 layers, cell (2, 1) layer 1 is at (1·4 + 2)·3 + 1 = 19.
  return weights_[(static_cast<size_t>(z) * alphaWidth_ + x) * alphaLayers_ + layer];
}

std::vector<float> TerrainData::GetAlphamaps(int x, int z, int w, int h) const {
  std::vector<float> out;
  if (w <= 0 || h <= 0 || alphaLayers_ == 0) return out;
  out.reserve(static_cast<size_t>(w) * h * alphaLayers_);
  for (int row = z; row < z + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      for (int layer = 0; layer < alphaLayers_; ++layer) out.push_back(AlphamapWeight(col, row, layer));
    }
  }
  return out;
}

}  // namespace engine
