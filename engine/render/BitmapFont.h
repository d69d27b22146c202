#pragma once
// A font baked once into a texture atlas (Latin-1 code points), for world-space text.
// The interface text system in engine/ui has its own glyph atlas with shaping; this one
// serves the few labels drawn in the world.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class BitmapFont {
 public:
  static constexpr float kPixelHeight = 48;  // px of one line in the atlas
  struct Glyph {
    Vec2 min, max;      // quad corners, px, y up from the baseline
    Vec2 uvMin, uvMax;
    float advance;      // px
  };

  // Null (logged) when the file cannot be read as a TrueType font.
  static std::unique_ptr<BitmapFont> Load(const std::string& path);
  // The system's sans-serif font, loaded once; null when it is missing.
  static BitmapFont* Default();

  // Null for code points the atlas lacks.
  const Glyph* Find(uint32_t codePoint) const;
  const std::shared_ptr<Texture>& Atlas() const { return atlas_; }
  // Unlit, alpha-blended, reading the atlas.
  const std::shared_ptr<Material>& DefaultMaterial() const { return material_; }

 private:
  static constexpr uint32_t kFirst = 32;
  static constexpr uint32_t kCount = 224;
  std::vector<Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
