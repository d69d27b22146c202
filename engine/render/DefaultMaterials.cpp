#include "engine/render/DefaultMaterials.h"

#include <cmath>

namespace engine {

const Material& DefaultMaterials::Particle() {
  static const std::shared_ptr<Material> material = [] {
    constexpr int kSize = 32;
    auto texture = std::make_shared<Texture>(kSize, kSize);
    texture->wrapMode = WrapMode::Clamp;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float dx = (x + 0.5f) / kSize * 2.f - 1.f, dy = (y + 0.5f) / kSize * 2.f - 1.f;
        const float a = math::Clamp01(1.f - std::sqrt(dx * dx + dy * dy));
        texture->SetPixel(x, y, {1, 1, 1, a});
      }
    auto m = std::make_shared<Material>("Particles/Alpha Blended");
    m->SetMainTexture(texture);
    return m;
  }();
  return *material;
}

const Material& DefaultMaterials::Line() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("Unlit/Transparent Double sided");
    return m;
  }();
  return *material;
}

}  // namespace engine
