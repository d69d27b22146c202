#pragma once
// Draws a UI draw list with OpenGL into the current framebuffer: screen-space
// geometry through a pixel projection (origin lower left), world-space
// geometry through the camera's view-projection. Blending is straight alpha;
// masks use the stencil buffer, which it clears first.
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class GlProgram;

// The camera world-space UI is seen through, and its pixel rectangle in the window.
struct UiWorldView {
  Mat4 viewProjection{1.f};
  int x = 0, y = 0, width = 0, height = 0;
};

class UiGlRenderer {
 public:
  UiGlRenderer();
  ~UiGlRenderer();
  UiGlRenderer(const UiGlRenderer&) = delete;
  UiGlRenderer& operator=(const UiGlRenderer&) = delete;

  // `world` null: world-space commands are skipped. World-space geometry is
  // depth-tested against the scene already drawn, without writing depth.
  void Draw(const UiDrawList& list, int width, int height, const UiWorldView* world = nullptr);

 private:
  struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    int height = 0;
    std::weak_ptr<const Texture> source;
  };
  GLuint TextureFor(const UiDrawCommand& command);
  void ApplyStencil(const StencilState& state);

  std::unique_ptr<GlProgram> program_;
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint white_ = 0;
  std::unordered_map<const void*, GpuTexture> textures_;
};

}  // namespace engine
