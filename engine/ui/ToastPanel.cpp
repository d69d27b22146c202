/*
 * Sizes and draws one toast from its text, its remaining time and the screen size, keeping nothing
 * between frames. Place lays the text out at the widest width allowed and wraps the panel around
 * the result; Draw takes that panel, adds it as a solid quad, then lays the text out again inside
 * the padding and adds the glyphs on top. Both derive their sizes from MetricsFor, so they agree.
 */
#include "engine/ui/ToastPanel.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/ShapeForDisplay.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct Metrics {
  float scale;
  int fontSize;
  float padding;
  float maxTextWidth;
};

// On a 1920 by 1080 screen the scale is 1.5, the font 39 pixels, the padding 27 and the text width
// 1920 * 0.8 - 54 = 1482. The lower bounds keep a tiny or zero-sized screen from giving a zero
// font size or a negative width.
Metrics MetricsFor(Vec2 screen) {
  const float scale = std::max(screen.y, 1.f) / 720.f;
  const float padding = ToastPanel::kPadding * scale;
  return {scale, std::max(1, static_cast<int>(ToastPanel::kFontSize * scale + 0.5f)), padding,
          std::max(screen.x * ToastPanel::kMaxWidthShare - 2 * padding, 1.f)};
}

TextSettings Settings(const Metrics& m) {
  TextSettings settings;
  settings.fontSize = m.fontSize;
  settings.alignment = TextAnchor::MiddleCenter;
  // A long text makes the panel taller instead of losing lines.
  settings.truncateVertically = false;
  return settings;
}

std::u32string DisplayText(const Toast& toast) { return Utf8ToUtf32(ShapeForDisplay(toast.text)); }

// Taking the smaller ramp lets the fades overlap in a short toast without a jump. For a 2-second
// toast, 0.1 s after it appears gives 0.1 / 0.15, about 0.67; with 0.25 s left it gives 0.5.
float Opacity(const Toast& toast) {
  const float shown = toast.durationSeconds - toast.remainingSeconds;
  const float in = std::clamp(shown / ToastPanel::kFadeInSeconds, 0.f, 1.f);
  const float out = std::clamp(toast.remainingSeconds / ToastPanel::kFadeOutSeconds, 0.f, 1.f);
  return std::min(in, out);
}

}  // namespace

ToastPanel::Placement ToastPanel::Place(const Toast& toast, Vec2 screen) {
  const Metrics m = MetricsFor(screen);
  const auto laid = LayoutText(DisplayText(toast), *Font::Default(), Settings(m), {m.maxTextWidth, screen.y});
  const float width = laid.size.x + 2 * m.padding, height = laid.size.y + 2 * m.padding;
  return {{(screen.x - width) * 0.5f, kBottomMargin * m.scale, width, height}, Opacity(toast)};
}

void ToastPanel::Draw(const Toast& toast, Vec2 screen, UiDrawList& list) {
  const Placement place = Place(toast, screen);
  if (place.opacity <= 0.f) return;
  const Metrics m = MetricsFor(screen);
  const Vec2 lo = place.panel.Min(), hi = place.panel.Max();
  const Vec2 solid(UiDrawList::kSolidUv);
  list.SetState(nullptr, nullptr, {}, false);
  list.AddQuad({{lo, 0.f}, {lo.x, hi.y, 0.f}, {hi, 0.f}, {hi.x, lo.y, 0.f}}, {solid, solid, solid, solid},
               {0.12f, 0.12f, 0.13f, kPanelAlpha * place.opacity});

  Font& font = *Font::Default();
  const Vec2 inner(place.panel.width - 2 * m.padding, place.panel.height - 2 * m.padding);
  const auto laid = LayoutText(DisplayText(toast), font, Settings(m), inner);
  const GlyphAtlas& atlas = font.Atlas();
  // Read after the layout: the quads hold atlas pixels, and the atlas may have grown by now, which
  // changes the size to divide by.
  const Vec2 texel(1.f / static_cast<float>(atlas.Width()), 1.f / static_cast<float>(atlas.Height()));
  const Vec2 origin = lo + Vec2(m.padding);
  list.SetState(nullptr, &atlas, {}, false);
  for (const GlyphQuad& q : laid.quads) {
    const Vec2 a = origin + q.min, b = origin + q.max;
    const Vec2 ua = q.atlasMin * texel, ub = q.atlasMax * texel;
    list.AddQuad({{a, 0.f}, {a.x, b.y, 0.f}, {b, 0.f}, {b.x, a.y, 0.f}}, {ua, {ua.x, ub.y}, ub, {ub.x, ua.y}},
                 {1.f, 1.f, 1.f, place.opacity});
  }
}

}  // namespace engine
