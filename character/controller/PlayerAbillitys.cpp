#include "character/controller/PlayerAbillitys.h"

#include "character/controller/ThirdPersonController.h"
#include "engine/core/Time.h"

namespace game {

void PlayerAbillitys::Fields(engine::FieldVisitor& v) {
  FIELD(v, Health);
  FIELD(v, RuningStamina);
  FIELD(v, ThirdPersonCharacter);
  FIELD(v, RuningStaminaSlider);
  FIELD(v, HealthPlayer);
}

void PlayerAbillitys::Awake() {
  // The suicide cheat (CheatCodes) takes all health.
  OnMessageOf<float>("SetHealth", [this](float health) { Health = health; });
}

void PlayerAbillitys::Update() {
  if (RuningStaminaSlider) RuningStaminaSlider->SetValueWithoutNotify(RuningStamina);
  if (HealthPlayer) HealthPlayer->SetValueWithoutNotify(Health);
  if (ThirdPersonCharacter && !ThirdPersonCharacter->Enabled() && RuningStamina < kFullStamina)
    RuningStamina += kStaminaPerSecond * engine::Time::DeltaTime();
}

}  // namespace game
