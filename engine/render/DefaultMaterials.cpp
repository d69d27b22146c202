/*
 * Creates the shared fallback materials on first use and paints the soft particle sprite pixel by
 * pixel.
 */
#include "engine/render/DefaultMaterials.h"

#include <cmath>

namespace engine {

const Material& DefaultMaterials::Particle() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("Particles/Alpha Blended");
    m->SetMainTexture(SoftDisc(32, 1.f));
    return m;
  }();
  return *material;
}

const Material& DefaultMaterials::Line() {
  static const auto material = std::make_shared<Material>("Unlit/Transparent Double sided");
  return *material;
}

std::shared_ptr<Texture> DefaultMaterials::SoftDisc(int size, float power) {
  auto texture = std::make_shared<Texture>(size, size);
  texture->wrapMode = WrapMode::Clamp;
  const auto n = static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Pixel centres mapped to -1..1: at size 32, x = 0 gives -0.96875 and x = 16 gives 0.03125.
      const float dx = (x + 0.5f) / n * 2.f - 1.f, dy = (y + 0.5f) / n * 2.f - 1.f;
      // Corners lie more than 1 from the centre and clamp to 0. Halfway out a is 0.5, which power
      // 2 lowers to 0.25.
      const float a = math::Clamp01(1.f - std::sqrt(dx * dx + dy * dy));
      texture->SetPixel(x, y, {1, 1, 1, std::pow(a, power)});
    }
  return texture;
}

}  // namespace engine
