/*
 * Reads and replaces the lightmap list held by the render system, and turns a renderer's index
 * into an entry or null.
 */
#include "engine/render/LightmapSettings.h"

#include "engine/render/RenderSystem.h"

namespace engine {

const std::vector<LightmapData>& LightmapSettings::Lightmaps() { return RenderSystem::Of().lightmaps; }

void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) {
  RenderSystem::Of().lightmaps = std::move(lightmaps);
}

const LightmapData* LightmapSettings::Find(int index) {
  const auto& lightmaps = Lightmaps();
  // The sign is tested before the cast, which would turn -1 into a huge value.
  if (index < 0 || static_cast<size_t>(index) >= lightmaps.size()) return nullptr;
  const LightmapData& data = lightmaps[static_cast<size_t>(index)];
  return data.lightmapColor ? &data : nullptr;
}

}  // namespace engine
