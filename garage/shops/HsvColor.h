#pragma once
// The picker's colour model: hue 0..6 over six stops, saturation and value 0..1. The
// second stop is the picker's own warm yellow, so a pure yellow comes back from it a
// little orange.
#include <array>

#include "engine/core/Math.h"

namespace game {

struct HsvColor {
  float hue = 0;         // 0..6
  float saturation = 0;  // 0..1
  float value = 0;       // 0..1

  // Alpha is ignored.
  static HsvColor Of(const engine::Color& color);

  // The six hue stops, red first; hue 6 is red again.
  static const std::array<engine::Color, 6>& HueStops();
  // The fully saturated, full-value colour at `hue`, blended between its two stops.
  static engine::Color HueColor(float hue);
  // The colour of the square at this saturation and value under `hueColor`: black along
  // the bottom, white at the top left, `hueColor` at the top right.
  static engine::Color SquareColor(const engine::Color& hueColor, float saturation, float value);
};

}  // namespace game
