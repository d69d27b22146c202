#pragma once
// A clickable selectable: onClick runs on a click while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button)

 public:
  void Fields(FieldVisitor& v) override;

  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // What a click does, for code that presses the button itself.
  void Press();
};

}  // namespace engine
