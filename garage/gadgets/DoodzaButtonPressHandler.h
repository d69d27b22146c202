#pragma once
// The driving HUD's smoke button, shown only when the smoke generator is installed on the
// selected car: the car's smoke generator emits while it is held.
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Dravik_SceneManager;

class DoodzaButtonPressHandler final : public engine::Component,
                                       public engine::IPointerDownHandler,
                                       public engine::IPointerUpHandler {
  ENGINE_COMPONENT(DoodzaButtonPressHandler)

 public:
  engine::Ref<Dravik_SceneManager> SceneManager;

  void Fields(engine::FieldVisitor& v) override;

  // Shows or hides the button by the selected car's saved smoke-generator choice.
  void CheckDoodzaFromZelmar();
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::ParticleSystem* Smoke();
};

}  // namespace game
