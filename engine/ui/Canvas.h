#pragma once
// The root of a UI tree. A screen-space canvas covers the screen: its
// rectangle is the screen size divided by its scale factor, and its world
// space is screen pixels. A world-space canvas is placed by its Transform and
// keeps its own rectangle. Screen-space canvases draw over the scene in
// ascending sortingOrder; elements inside draw in hierarchy order.
#include "engine/core/Component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas final : public Component {
  ENGINE_COMPONENT(Canvas)

 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;

  float scaleFactor() const { return scaleFactor_; }
  // Set by the canvas scaler, or by code on a canvas without one.
  void SetScaleFactor(float factor);
  bool IsRootCanvas() const;
  // Sizes and places a screen-space root for the screen, then lays out the tree.
  void UpdateLayout(Vec2 screenSize);
  uint64_t RegistrationOrder() const { return registration_; }

 private:
  float scaleFactor_ = 1.f;
  uint64_t registration_ = 0;
};

}  // namespace engine
