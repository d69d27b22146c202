#pragma once
// The scene's baked lighting: textures of light that renderers with a lightmapIndex
// read through their mesh's second uv, in place of the ambient light. Day and night can
// swap the whole set.
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

struct LightmapData {
  AssetRef<Texture> lightmapColor;  // light at half scale: a texel of 0.5 lights at 1.0
  AssetRef<Texture> lightmapDir;    // optional: dominant direction (xyz * 0.5 + 0.5), w its share
};

// The current runtime's set (kept by its render system).
class LightmapSettings {
 public:
  static const std::vector<LightmapData>& Lightmaps();
  static void SetLightmaps(std::vector<LightmapData> lightmaps);
  // The entry a renderer's index names, or null for -1, out-of-range or colourless entries.
  static const LightmapData* Find(int index);
};

}  // namespace engine
