#pragma once
// An on-screen button that holds a key code down while it is pressed, so that what reads
// the keyboard (the flying vehicles' ControlPanel) reads the touch controls too.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class KeyButton final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_COMPONENT(KeyButton)

 public:
  std::string key;  // the key's name ("W", "Space"); a name of no key makes a button that holds nothing

  void Fields(engine::FieldVisitor& v) override { FIELD(v, key); }

  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  bool Held() const { return held_; }

 protected:
  void Awake() override;
  // A button hidden under the finger lets go of its key.
  void OnDisable() override;

 private:
  void Hold(bool held);

  engine::KeyCode code_ = engine::KeyCode::None;
  bool held_ = false;
};

}  // namespace game
