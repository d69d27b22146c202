#pragma once
// The UI of one frame as plain geometry: vertices (world position, texture
// coordinate, colour), triangle indices, and commands that each draw a run of
// indices with one texture and stencil state. Consecutive draws with the same
// state share a command, and solid-colour draws share whatever command is
// open when their stencil and space match. Built on the CPU, headless or not;
// a GL backend executes it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;
class GlyphAtlas;

// Numbered as materials store "_StencilComp".
enum class StencilCompare { Disabled = 0, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp { Keep, IncrementSaturate, DecrementSaturate };

struct StencilState {
  StencilCompare compare = StencilCompare::Always;
  StencilOp op = StencilOp::Keep;
  int reference = 0;
  bool writeColor = true;
  bool operator==(const StencilState&) const = default;
};

struct UiVertex {
  Vec3 position;
  Vec2 uv;
  Vec4 color;
};

struct UiDrawCommand {
  std::shared_ptr<const Texture> texture;  // none and no atlas: solid colour
  const GlyphAtlas* atlas = nullptr;       // coverage texture of text
  StencilState stencil;
  bool worldSpace = false;  // positions are scene metres, drawn through the camera
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class UiDrawList {
 public:
  // Texture coordinate of solid-colour vertices: the shader draws them white
  // whatever the command's texture, so plain quads join the textured or text
  // command before them instead of starting their own.
  static constexpr float kSolidUv = -1.f;

  void Clear();
  // State for the draws that follow; no texture and no atlas draws solid colour.
  void SetState(std::shared_ptr<const Texture> texture, const GlyphAtlas* atlas, const StencilState& stencil,
                bool worldSpace);
  // Corners lower-left, upper-left, upper-right, lower-right.
  void AddQuad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], const Vec4& color);
  // A convex polygon drawn as a fan from its first vertex.
  void AddFan(const std::vector<Vec3>& points, const std::vector<Vec2>& uvs, const Vec4& color);
  // All of `other`'s geometry, drawn with `stencil` in place of its own.
  void Append(const UiDrawList& other, const StencilState& stencil);

  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<UiDrawCommand>& Commands() const { return commands_; }

 private:
  UiDrawCommand& Current();

  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UiDrawCommand> commands_;
  UiDrawCommand state_;
  bool solid_ = false;
};

}  // namespace engine
