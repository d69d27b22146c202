#pragma once
// Text drawn in the world (labels, 3-D signs), laid out in the object's XY plane facing
// -Z. One line is characterSize x fontSize / 10 metres high (fontSize 0 counts as 10).
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh final : public Renderer {
  ENGINE_COMPONENT(TextMesh)

 public:
  std::string text;
  float characterSize = 1;
  int fontSize = 0;
  float lineSpacing = 1;  // times the line height
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color = Color::White();

  void Fields(FieldVisitor& v) override;

  // The laid-out glyph quads, in the object's space (rebuilt when a field changed).
  const Mesh& GlyphMesh() const;

  RendererKind Kind() const override { return RendererKind::Text; }
  Bounds GetBounds() const override;
  void Submit(const CameraView& camera, std::vector<DrawCommand>& out) override;

 private:
  // The layout is a cache of the fields, so it is rebuilt from const readers too.
  void Layout() const;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
  mutable std::string laidOut_;
  mutable float laidOutSize_ = -1;
  mutable int laidOutFontSize_ = -1;
  mutable float laidOutSpacing_ = -1;
  mutable TextAnchor laidOutAnchor_ = TextAnchor::UpperLeft;
  mutable TextAlignment laidOutAlignment_ = TextAlignment::Left;
  mutable Color laidOutColor_;
};

}  // namespace engine
