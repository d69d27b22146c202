/*
 * Turns a screen size into one positive scale factor, which Canvas::UpdateLayout reads before it
 * sizes a root overlay canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::Fields(FieldVisitor& v) {
  FIELD(v, uiScaleMode);
  FIELD(v, scaleFactor);
  FIELD(v, referenceResolution);
  FIELD(v, screenMatchMode);
  FIELD(v, matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
  // Both ratios below are positive past this point, which the logarithms need.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
  const float byWidth = screen.x / referenceResolution.x;
  const float byHeight = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // For 1600x600 against 800x600 the ratios are 2 and 1; match 0.5 gives exp2(0.5), about 1.41.
  return std::exp2(std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * match);
}

}  // namespace engine
