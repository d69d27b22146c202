#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    // A rectangle reaching outside the texture is cut to it rather than sampling past its edge.
    const auto w = static_cast<float>(texture->Width());
    const auto h = static_cast<float>(texture->Height());
    const float x0 = std::clamp(rect.x, 0.f, w), y0 = std::clamp(rect.y, 0.f, h);
    const float x1 = std::clamp(rect.x + rect.width, x0, w), y1 = std::clamp(rect.y + rect.height, y0, h);
    rect = {x0, y0, x1 - x0, y1 - y0};
  }
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  const Rect whole{0, 0, texture ? static_cast<float>(texture->Width()) : 0.f,
                   texture ? static_cast<float>(texture->Height()) : 0.f};
  return Create(std::move(texture), whole);
}

Vec2 Sprite::UvMin() const {
  if (!texture_) return Vec2(0.f);
  return rect_.Min() / Vec2(static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height()));
}

Vec2 Sprite::UvMax() const {
  if (!texture_) return Vec2(1.f);
  return rect_.Max() / Vec2(static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height()));
}

}  // namespace engine
