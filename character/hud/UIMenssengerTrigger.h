#pragma once
// A zone that shows a message on the HUD's message panel while the player stands in it.
// The panel is the object named MessageFieldName (found at start, while it is shown) with
// a text below it.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class UIMenssengerTrigger final : public engine::Component {
  ENGINE_COMPONENT(UIMenssengerTrigger)

 public:
  std::string TextToShow;
  std::string PlayerTag = "Player";
  std::string MessageFieldName = "MenssagesPanel";

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, TextToShow);
    FIELD(v, PlayerTag);
    FIELD(v, MessageFieldName);
  }

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::Text> text_;
};

}  // namespace game
