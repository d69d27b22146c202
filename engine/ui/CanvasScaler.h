#pragma once
// Scales a screen-space canvas with the screen. With ScaleWithScreenSize and
// MatchWidthOrHeight the scale is interpolated in log space between
// width/referenceWidth (match 0) and height/referenceHeight (match 1), so a
// half-way match is the geometric mean.
#include "engine/core/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
  ENGINE_COMPONENT(CanvasScaler)

 public:
  void Fields(FieldVisitor& v) override;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;  // ConstantPixelSize
  Vec2 referenceResolution{800.f, 600.f};  // pixels
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.f;  // 0 = width, 1 = height

  float ScaleFor(Vec2 screenSize) const;
};

}  // namespace engine
