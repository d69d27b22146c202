#pragma once
// The character's health and running stamina, shown on two sliders. The on-foot
// controller spends and regains stamina and lowers health; while it is switched off (the
// character sits in a vehicle) stamina comes back here at the same rate. Out of health in
// a car's seat, the car's enter/exit button is pressed every frame until the character is
// out, so that it dies on foot.
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace game {

class ThirdPersonController;
class Zelmar_EnterExitCharacterUICanvas;

class PlayerAbillitys final : public engine::Component {
  ENGINE_COMPONENT(PlayerAbillitys)

 public:
  static constexpr float kStaminaPerSecond = 8;  // regained while seated, as on foot
  static constexpr float kFullStamina = 100;

  float Health = 100;         // 0 or less is dead
  float RuningStamina = 100;  // 0..100; may pass 100 by one frame's gain
  engine::Ref<ThirdPersonController> ThirdPersonCharacter;
  engine::Ref<engine::Slider> RuningStaminaSlider;
  engine::Ref<engine::Slider> HealthPlayer;
  engine::Ref<Zelmar_EnterExitCharacterUICanvas> ZelmarManager;  // the canvas that knows the character is seated
  engine::Ref<engine::GameObject> Dravik_Exit;  // the car's enter/exit button, sent "ExitWhenDie"

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
