/*
 * Draws a UiDrawList with OpenGL. Draw uploads the whole list into one vertex and one index
 * buffer, then goes through the commands in order, setting viewport, projection, texture and
 * stencil for each. TextureFor keeps a GPU copy of each atlas and texture, keyed by address, and
 * uploads again when the version changes. A GL context must be current when the renderer is built
 * and when it draws.
 */
#include "engine/ui/UiGlRenderer.h"

#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {
namespace {

// The attribute locations must match the indices the constructor passes to glVertexAttribPointer.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// uMode: 0 plain colour, 1 RGBA texture, 2 glyph coverage in the red channel.
// Vertices with a negative texture coordinate are solid colour in any mode.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (uMode == 2) texel = vec4(1.0, 1.0, 1.0, texel.r);
  if (uMode == 0 || vUv.x < 0.0) texel = vec4(1.0);
  fragColor = texel * vColor;
}
)";

// Disabled has no GL counterpart and, like Always, lets every pixel pass.
GLenum Compare(StencilCompare c) {
  switch (c) {
    case StencilCompare::Never: return GL_NEVER;
    case StencilCompare::Less: return GL_LESS;
    case StencilCompare::Equal: return GL_EQUAL;
    case StencilCompare::LessEqual: return GL_LEQUAL;
    case StencilCompare::Greater: return GL_GREATER;
    case StencilCompare::NotEqual: return GL_NOTEQUAL;
    case StencilCompare::GreaterEqual: return GL_GEQUAL;
    case StencilCompare::Disabled:
    case StencilCompare::Always: break;
  }
  return GL_ALWAYS;
}

}  // namespace

UiGlRenderer::UiGlRenderer() {
  program_ = GlProgram::Build(ShaderLibrary::Compose(ShaderDialect::Desktop, ShaderStage::Vertex, kVertex),
                              ShaderLibrary::Compose(ShaderDialect::Desktop, ShaderStage::Fragment, kFragment),
                              "UI");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // The vertex array records the attribute layout, the buffer bound at each glVertexAttribPointer
  // call and the index buffer. It therefore has to be bound before them, and is unbound before
  // anything else changes it.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);
  // Stands in where a command has no texture, or where a camera's picture has no GPU texture yet;
  // the vertex colour then shows unchanged. One pixel is a complete mipmap chain, so GL's default
  // filter works here.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

UiGlRenderer::~UiGlRenderer() {
  // Without the window's context the GL objects died with it.
  if (!Window::HasCurrentContext()) return;
  for (auto& [key, texture] : textures_) glDeleteTextures(1, &texture.id);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

// The atlas is looked at first, the same order Draw uses to pick the shader mode. An upload binds
// to the active texture unit, which Draw sets to unit 0 beforehand.
GLuint UiGlRenderer::TextureFor(const UiDrawCommand& command) {
  if (command.atlas != nullptr) {
    const GlyphAtlas& atlas = *command.atlas;
    GpuTexture& gpu = textures_[&atlas];
    if (gpu.id == 0) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (gpu.version != atlas.Version() || gpu.height != atlas.Height()) {
      // Atlas rows are one byte per pixel. With GL's default alignment of 4, a 510-pixel row would
      // be read as 512 bytes and the glyphs would come out slanted. The default is put back
      // afterwards for other uploads.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                   atlas.Pixels().data());
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      // Only level 0 is uploaded, so the filter must be one without mipmaps; GL's default would
      // leave the texture incomplete.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      gpu.version = atlas.Version();
      gpu.height = atlas.Height();
    }
    return gpu.id;
  }
  if (!command.texture) return white_;
  const Texture& texture = *command.texture;
  // A camera's picture lives on the GPU only: shown as the scene's renderer holds it.
  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    RenderSystem* scene = RenderSystem::Find();
    const GLuint name = scene != nullptr ? scene->TargetTextureName(*target) : 0;
    return name != 0 ? name : white_;
  }
  GpuTexture& gpu = textures_[&texture];
  if (gpu.id != 0 && gpu.source.expired()) {
    // Another texture now lives at this address.
    glDeleteTextures(1, &gpu.id);
    // Resetting the whole entry drops the old id and version together, so the code below creates
    // and fills a new texture.
    gpu = {};
  }
  if (gpu.id == 0) {
    glGenTextures(1, &gpu.id);
    gpu.source = command.texture;
  }
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  if (gpu.version != texture.Version()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    // Filter and wrap belong to the GL texture object, so they are set with the pixels and hold
    // for later draws.
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrapMode == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.version = texture.Version();
  }
  return gpu.id;
}

// The stencil value changes only where both the stencil and the depth test pass. After one
// incrementing mask shape the value there is 1, so Equal with reference 1 limits drawing to that
// shape. With writeColor off, a shape marks the stencil without being seen.
void UiGlRenderer::ApplyStencil(const StencilState& state) {
  const GLenum pass = state.op == StencilOp::IncrementSaturate   ? GL_INCR
                      : state.op == StencilOp::DecrementSaturate ? GL_DECR
                                                                 : GL_KEEP;
  glStencilFunc(Compare(state.compare), state.reference, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, pass);
  const GLboolean color = state.writeColor ? GL_TRUE : GL_FALSE;
  glColorMask(color, color, color, color);
}

void UiGlRenderer::Draw(const UiDrawList& list, int width, int height, const UiWorldView* world) {
  if (!program_ || list.Commands().empty()) return;
  // Elements may be turned or mirrored, which reverses their winding; culling would hide them.
  glDisable(GL_CULL_FACE);
  // World-space UI is tested against the scene's depth but writes none, so its elements overlap in
  // list order.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
  // Alpha uses a source factor of one so the target's alpha does not drop under translucent UI:
  // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_STENCIL_TEST);
  // glClear obeys the stencil mask, so the mask is opened before clearing. Masks in the list count
  // up from zero.
  glStencilMask(0xFF);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);

  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(UiVertex)),
               list.Vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
               list.Indices().data(), GL_STREAM_DRAW);

  program_->Use();
  // Deep enough for elements turned or pushed off the canvas plane.
  const Mat4 pixels =
      glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -10000.f, 10000.f);
  glActiveTexture(GL_TEXTURE0);
  program_->Set("uTexture", 0);
  for (const UiDrawCommand& command : list.Commands()) {
    // World-space commands need a camera view; without one they are skipped and the rest still
    // draws.
    if (command.worldSpace && world == nullptr) continue;
    if (command.worldSpace) {
      glViewport(world->x, world->y, world->width, world->height);
      glEnable(GL_DEPTH_TEST);
    } else {
      // Set for each command, since world-space and screen commands may alternate and the world
      // view can cover just part of the target.
      glViewport(0, 0, width, height);
      glDisable(GL_DEPTH_TEST);
    }
    program_->Set("uViewProjection", command.worldSpace ? world->viewProjection : pixels);
    const int mode = command.atlas ? 2 : (command.texture ? 1 : 0);
    program_->Set("uMode", mode);
    glBindTexture(GL_TEXTURE_2D, TextureFor(command));
    ApplyStencil(command.stencil);
    // GL takes the start as a byte offset into the index buffer: firstIndex 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
  }
  // The last command may have turned colour writes off, which would also block later drawing and
  // colour clears. The depth mask matters in the same way: while it is off, a depth clear does
  // nothing.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glViewport(0, 0, width, height);
  glBindVertexArray(0);
}

}  // namespace engine
