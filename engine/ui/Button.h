#pragma once
// A clickable selectable: onClick runs on a click while it is interactable.
//
// Clicks bound in scene data send a message by name (Component::OnMessage) to
// a target object, with a constant argument; they run before the listeners
// added in code. In a scene or template file:
//
//   { "type": "Button", "fields": {
//       "interactable": true,
//       "onClick": { "persistentCalls": [
//         { "target": "GarageUI/Settings", "method": "Active",
//           "argument": 5, "objectArgument": "GarageUI/SoundPanel" },
//         { "target": "Controls", "method": "SetMobileController",
//           "argument": 1, "intArgument": 2 } ] } } }
//
// "target" and "objectArgument" are object paths from a root of the same file.
// "argument" picks what the handler receives: 0 nothing, 1 intArgument (int),
// 2 floatArgument (float), 3 stringArgument (std::string), 4 boolArgument
// (bool), 5 objectArgument (GameObject*), 6 the event's own value (none for a
// click). A target that is missing, inactive or has no handler is skipped.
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
