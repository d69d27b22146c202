#pragma once
// Keys and a death that restart or leave a scene of its own: Escape quits, P loads the
// active scene again, and the character's death loads it again `SecondsToReset` later.
#include "engine/core/Component.h"

namespace game {

class ThirdPersonController;

class SceneController final : public engine::Component {
  ENGINE_COMPONENT(SceneController)

 public:
  bool ExitGameWhenPressEsc = false;
  bool ResetLevelWhenPressP = false;
  bool ResetLevelWhenPlayerDie = false;
  float SecondsToReset = 4;  // s after the death

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, ExitGameWhenPressEsc);
    FIELD(v, ResetLevelWhenPressP);
    FIELD(v, ResetLevelWhenPlayerDie);
    FIELD(v, SecondsToReset);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<ThirdPersonController> player_;
  bool resetting_ = false;
};

}  // namespace game
