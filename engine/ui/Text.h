#pragma once
// A UI text. The string is drawn in the order it is stored: stored Persian is
// already shaped and in display order. Text built at run time from logical
// Persian goes through ShapeForDisplay before it is set here.
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
  ENGINE_COMPONENT(Text)

 public:
  void Fields(FieldVisitor& v) override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  TextSettings settings;
  // The game's UI font unless set.
  std::shared_ptr<Font> font;

  // The current layout in the element's rectangle, in its own units (recomputed when stale).
  const TextLayoutResult& Layout();

 protected:
  void Populate(const GraphicDrawContext& context, const StencilState& stencil) override;

 private:
  Font& UsedFont();

  std::string text_;
  std::u32string characters_;
  // Screen pixels per element unit where it was last drawn: glyphs are rasterised at
  // the size they cover on screen, so text on a scaled canvas stays sharp.
  float pixelScale_ = 1.f;
  TextLayoutResult layout_;
  // What layout_ was made from.
  struct Key {
    std::u32string characters;
    TextSettings settings;
    Vec2 size{-1.f};
    float scale = 0.f;
    const Font* font = nullptr;
  } laidOut_;
};

}  // namespace engine
