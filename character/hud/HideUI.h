/*
 * Flips the target on the frame Tab goes down, so holding the key toggles it once; with no target
 * set the key does nothing.
 */
#pragma once
// Tab shows or hides a UI root.
#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace game {

class HideUI final : public engine::Component {
  ENGINE_COMPONENT(HideUI)

 public:
  engine::Ref<engine::GameObject> target;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, target); }

 protected:
  void Update() override {
    if (engine::GameObject* t = target.Get(); t != nullptr && engine::Input::GetKeyDown(engine::KeyCode::Tab))
      t->SetActive(!t->ActiveSelf());
  }
};

}  // namespace game
