#pragma once
// A texture that cameras draw into (mirrors, previews). Materials sample it like any
// texture; its pixels live on the GPU, so the CPU copy stays as created.
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  const char* AssetKind() const override { return "RenderTexture"; }
  RenderTexture(int width, int height) : Texture(width, height, Color::Black()) {}
};

}  // namespace engine
