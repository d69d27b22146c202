#include "engine/render/LightmapSettings.h"

namespace engine {

const LightmapData* LightmapSettings::Find(int index) {
  if (index < 0 || static_cast<size_t>(index) >= lightmaps_.size()) return nullptr;
  const LightmapData& data = lightmaps_[static_cast<size_t>(index)];
  return data.lightmapColor ? &data : nullptr;
}

}  // namespace engine
