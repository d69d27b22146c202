#pragma once
// A colour picked with three sliders, one per channel, alpha 1.
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace game {

class Dravik_ColorPickerBySliders final : public engine::Component {
  ENGINE_COMPONENT(Dravik_ColorPickerBySliders)

 public:
  engine::Ref<engine::Slider> redSlider, greenSlider, blueSlider;
  engine::Color color = engine::Color::White();

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
