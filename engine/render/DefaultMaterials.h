#pragma once
// Materials used when a renderer has none of its own.
#include "engine/render/Material.h"

namespace engine {

class DefaultMaterials {
 public:
  // Soft round sprites, alpha blended, tinted by vertex colour.
  static const Material& Particle();
  // Unlit vertex colour, for lines and trails.
  static const Material& Line();
};

}  // namespace engine
