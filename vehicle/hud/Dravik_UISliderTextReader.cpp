/*
 * Polls the slider each frame and rewrites the text, so it needs no change listener.
 */
#include "vehicle/hud/Dravik_UISliderTextReader.h"

#include <cstdio>

namespace game {

void Dravik_UISliderTextReader::Fields(engine::FieldVisitor& v) {
  FIELD(v, slider);
  FIELD(v, text);
}

void Dravik_UISliderTextReader::Awake() {
  // References already set are kept; only missing ones are searched for.
  if (!slider) slider = GetComponentInParent<engine::Slider>();
  if (!text) text = GetComponentInChildren<engine::Text>(true);
}

void Dravik_UISliderTextReader::Update() {
  if (!slider || !text) return;
  char shown[32];
  // A value of 3.14 shows as 3.1.
  std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(slider->value()));
  text->SetText(shown);
}

}  // namespace game
