#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine {

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  Field(v, "text", text_);
  Field(v, "fontSize", settings.fontSize);
  Field(v, "alignment", settings.alignment);
  Field(v, "wrap", settings.wrap);
  Field(v, "truncateVertically", settings.truncateVertically);
  Field(v, "lineSpacing", settings.lineSpacing);
  if (v.IsLoading()) characters_ = Utf8ToUtf32(text_);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  characters_ = Utf8ToUtf32(text_);
}

Font& Text::UsedFont() {
  if (!font) font = Font::Default();
  return *font;
}

const TextLayoutResult& Text::Layout() {
  Font& used = UsedFont();
  const auto* rt = rectTransform();
  const Vec2 size = rt ? rt->rect().Size() : Vec2(0.f);
  const bool same = laidOut_.font == &used && laidOut_.size == size && laidOut_.scale == pixelScale_ &&
                    laidOut_.settings == settings && laidOut_.characters == characters_;
  if (!same) {
    const float s = pixelScale_;
    TextSettings pixels = settings;
    pixels.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(settings.fontSize) * s)));
    layout_ = LayoutText(characters_, used, pixels, size * s);
    if (s != 1.f) {
      for (GlyphQuad& q : layout_.quads) {
        q.min /= s;
        q.max /= s;
      }
      layout_.size /= s;
    }
    laidOut_ = {characters_, settings, size, s, &used};
  }
  return layout_;
}

void Text::Populate(const GraphicDrawContext& context, const StencilState& stencil) {
  if (characters_.empty()) return;
  // World-space text has no fixed screen size; it keeps its own.
  if (!context.worldSpace) {
    const float scale = std::clamp(std::fabs(transform().LossyScale().x), 0.125f, 16.f);
    pixelScale_ = std::round(scale * 64.f) / 64.f;  // float noise must not re-layout every frame
  }
  const TextLayoutResult& layout = Layout();
  if (layout.quads.empty()) return;
  GlyphAtlas& atlas = UsedFont().Atlas();
  const Rect r = rectTransform()->rect();
  const Mat4 toWorld = transform().LocalToWorldMatrix();
  const Vec2 texel(1.f / static_cast<float>(atlas.Width()), 1.f / static_cast<float>(atlas.Height()));
  const Vec4 drawColor = DrawColor(context);
  context.list.SetState(nullptr, &atlas, stencil, context.worldSpace);
  // The element's plane in world space: a point plus one step along local x and y.
  const Vec3 origin(toWorld * Vec4(r.Min(), 0, 1));
  const Vec3 stepX(toWorld[0]), stepY(toWorld[1]);
  for (const GlyphQuad& q : layout.quads) {
    const Vec3 lo = origin + stepX * q.min.x + stepY * q.min.y;
    const Vec3 across = stepX * (q.max.x - q.min.x), up = stepY * (q.max.y - q.min.y);
    const Vec3 corners[4] = {lo, lo + up, lo + across + up, lo + across};
    const Vec2 uvLo = q.atlasMin * texel, uvHi = q.atlasMax * texel;
    const Vec2 uvs[4] = {uvLo, {uvLo.x, uvHi.y}, uvHi, {uvHi.x, uvLo.y}};
    context.list.AddQuad(corners, uvs, drawColor);
  }
}

}  // namespace engine
