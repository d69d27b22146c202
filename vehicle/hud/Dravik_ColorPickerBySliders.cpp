#include "vehicle/hud/Dravik_ColorPickerBySliders.h"

namespace game {

void Dravik_ColorPickerBySliders::Fields(engine::FieldVisitor& v) {
  FIELD(v, redSlider);
  FIELD(v, greenSlider);
  FIELD(v, blueSlider);
  FIELD(v, color);
}

// A missing slider leaves the colour as it was.
void Dravik_ColorPickerBySliders::Update() {
  if (!redSlider || !greenSlider || !blueSlider) return;
  color = {redSlider->value(), greenSlider->value(), blueSlider->value(), 1};
}

}  // namespace game
