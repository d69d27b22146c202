/*
 * Converts a colour to hue, saturation and value, and blends colours back from them for the
 * picker's strip and square. The functions keep no state beyond the constant hue stops.
 */
#include "garage/shops/HsvColor.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

engine::Color Add(const engine::Color& a, const engine::Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
engine::Color Scale(const engine::Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

}  // namespace

const std::array<engine::Color, 6>& HsvColor::HueStops() {
  static const std::array<engine::Color, 6> stops{{{1, 0, 0, 1},
                                                   {1, 0.92156863f, 0.015686275f, 1},
                                                   {0, 1, 0, 1},
                                                   {0, 1, 1, 1},
                                                   {0, 0, 1, 1},
                                                   {1, 0, 1, 1}}};
  return stops;
}

HsvColor HsvColor::Of(const engine::Color& c) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float d = max - min;
  HsvColor out;
  // A grey has no spread: its hue stays 0 and the divisions are skipped.
  if (d > 0) {
    if (c.r == max) {
      float h = std::fmod((c.g - c.b) / d, 6.f);
      // Reds leaning to blue come out negative and wrap: (1, 0, 0.5) gives -0.5, so 5.5.
      if (h < 0) h += 6;
      out.hue = std::clamp(h, 0.f, 6.f);
    } else if (c.g == max) {
      out.hue = (c.b - c.r) / d + 2;
    } else {
      out.hue = (c.r - c.g) / d + 4;
    }
  }
  out.saturation = max > 0 ? d / max : 0;
  out.value = max;
  return out;
}

engine::Color HsvColor::HueColor(float hue) {
  const auto& stops = HueStops();
  // Hue 2.5 blends stops 2 and 3 halfway, giving (0, 1, 0.5). Hue 6 is held at index 5 with t = 1,
  // which ends on stop 0.
  const int i = std::clamp(static_cast<int>(std::floor(hue)), 0, 5);
  const float t = std::clamp(hue - static_cast<float>(i), 0.f, 1.f);
  const engine::Color& from = stops[static_cast<size_t>(i)];
  const engine::Color& to = stops[static_cast<size_t>((i + 1) % 6)];
  return Add(from, Scale(Add(to, Scale(from, -1)), t));
}

engine::Color HsvColor::SquareColor(const engine::Color& hueColor, float s, float v) {
  const engine::Color black = engine::Color::Black();
  const engine::Color white = engine::Color::White();
  // The four corner weights add up to 1, so opaque corners give an opaque result. Half saturation
  // and half value under red give (0.5, 0.25, 0.25).
  return Add(Add(Scale(black, (1 - s) * (1 - v)), Scale(black, s * (1 - v))),
             Add(Scale(white, (1 - s) * v), Scale(hueColor, s * v)));
}

}  // namespace game
