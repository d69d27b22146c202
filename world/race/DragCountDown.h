#pragma once
// The drag race's count-down, run each time its object is switched on: "3" for 2 s, "2"
// and "1" for a second each, "GO !" for half a second, then the object switches itself off.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class DragCountDown final : public engine::Component {
  ENGINE_COMPONENT(DragCountDown)

 public:
  engine::Ref<engine::Text> Counter;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, Counter); }

 protected:
  void OnEnable() override;

 private:
  engine::Routine Count();
  void Show(const char* text);
};

}  // namespace game
