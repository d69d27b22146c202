#pragma once
// A rectangle of a texture drawn by an Image: cut from a loaded texture or
// from one built at run time.
#include <memory>

#include "engine/core/Asset.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {

class Sprite : public Asset {
 public:
  const char* AssetKind() const override { return "Sprite"; }

  // `rect` in texture pixels from the lower-left corner; pivot as a fraction of it.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = Vec2(0.5f));
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  // Texture coordinates of the rectangle's lower-left and upper-right corners.
  Vec2 UvMin() const;
  Vec2 UvMax() const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_{0.5f};
};

}  // namespace engine
