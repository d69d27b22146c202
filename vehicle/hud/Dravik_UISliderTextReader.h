#pragma once
// Shows a slider's value with one decimal in a text beside it.
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class Dravik_UISliderTextReader final : public engine::Component {
  ENGINE_COMPONENT(Dravik_UISliderTextReader)

 public:
  engine::Ref<engine::Slider> slider;  // the slider among the parents when unset
  engine::Ref<engine::Text> text;      // the text among the children when unset

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
