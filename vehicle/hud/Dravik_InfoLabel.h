#pragma once
// A short message on the HUD: ShowInfo puts a text up for one second.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class Dravik_InfoLabel final : public engine::Component {
  ENGINE_COMPONENT(Dravik_InfoLabel)

 public:
  float shownTime = 1.f;  // s the current message has been up

  void Fields(engine::FieldVisitor& v) override { FIELD(v, shownTime); }

  // The scene's label, or none.
  static Dravik_InfoLabel* Instance();
  void ShowInfo(const std::string& info);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Text> label_;
};

}  // namespace game
