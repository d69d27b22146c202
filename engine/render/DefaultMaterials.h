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
  // A white disc of size x size pixels whose alpha falls from 1 at the centre to 0 at
  // the edge, raised to `power` (higher: a tighter glow).
  static std::shared_ptr<Texture> SoftDisc(int size, float power);
};

}  // namespace engine
