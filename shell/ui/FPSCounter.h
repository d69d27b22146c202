#pragma once
// The frame rate in a UI text, refreshed every RefreshRate seconds: the whole frames per
// second of the last frame followed by "FPS", red at 0 and green from 60 up.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class FPSCounter final : public engine::Component {
  ENGINE_COMPONENT(FPSCounter)

 public:
  static constexpr float kGreenRate = 60;  // frames/s shown fully green

  engine::Ref<engine::Text> FPSText;
  float RefreshRate = 0.5f;  // s

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, FPSText);
    FIELD(v, RefreshRate);
  }

  // (int)(1 / the unscaled frame time); 0 before any time has passed.
  static int FrameRate();

 protected:
  void Start() override;

 private:
  void Refresh();
};

}  // namespace game
