#pragma once
// Tints the HUD's images with a colour set by three sliders, one per channel; each image
// keeps its own alpha.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

class Dravik_DashboardColors final : public engine::Component {
  ENGINE_COMPONENT(Dravik_DashboardColors)

 public:
  std::vector<engine::Ref<engine::Image>> huds;
  engine::Color hudColor = engine::Color::White();
  engine::Ref<engine::Slider> hudColor_R, hudColor_G, hudColor_B;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool HasSliders() const { return hudColor_R && hudColor_G && hudColor_B; }
};

}  // namespace game
