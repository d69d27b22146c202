/*
 * Copies health and stamina to their sliders each frame, regains stamina while the controller is
 * off, and asks for the exit of a seated character without health.
 */
#include "character/controller/PlayerAbillitys.h"

#include "character/controller/ThirdPersonController.h"
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/core/Time.h"

namespace game {

void PlayerAbillitys::Fields(engine::FieldVisitor& v) {
  FIELD(v, Health);
  FIELD(v, RuningStamina);
  FIELD(v, ThirdPersonCharacter);
  FIELD(v, RuningStaminaSlider);
  FIELD(v, HealthPlayer);
  FIELD(v, ZelmarManager);
  FIELD(v, Dravik_Exit);
}

void PlayerAbillitys::Awake() {
  // The suicide cheat (CheatCodes) takes all health.
  OnMessageOf<float>("SetHealth", [this](float health) { Health = health; });
}

void PlayerAbillitys::Update() {
  // Without notify, so that showing a value doesn't set off the slider's change handlers.
  if (RuningStaminaSlider) RuningStaminaSlider->SetValueWithoutNotify(RuningStamina);
  if (HealthPlayer) HealthPlayer->SetValueWithoutNotify(Health);
  // Run in ThirdPersonController handles stamina while that controller is on; adding here as well
  // would count the gain twice. From 0 to 100 takes 12.5 s.
  if (ThirdPersonCharacter && !ThirdPersonCharacter->Enabled() && RuningStamina < kFullStamina)
    RuningStamina += kStaminaPerSecond * engine::Time::DeltaTime();
  const Zelmar_EnterExitCharacterUICanvas* canvas = ZelmarManager.Get();
  if (Health <= 0 && canvas != nullptr && canvas->displayType == Zelmar_EnterExitCharacterUICanvas::InVehicle) {
    if (engine::GameObject* exit = Dravik_Exit.Get()) exit->SendMessage("ExitWhenDie");
  }
}

}  // namespace game
