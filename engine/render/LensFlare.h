#pragma once
// A glow drawn over the picture where its object is seen (head lights, exhaust flames).
// It fades in and out at fadeSpeed as it comes into and leaves the main camera's view.
#include "engine/core/Component.h"

namespace engine {

class LensFlare final : public Component {
  ENGINE_COMPONENT(LensFlare)

 public:
  float brightness = 1;  // 1 = a glow a tenth of the screen height across
  Color color = Color::White();
  float fadeSpeed = 3;   // visibility change per second; 0 = switch at once

  void Fields(FieldVisitor& v) override;

  // 0 (unseen) .. 1 (fully faded in).
  float Visibility() const { return visibility_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  float visibility_ = 0;
};

}  // namespace engine
