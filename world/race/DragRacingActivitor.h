#pragma once
// The drag race of a map: when the map starts every strip is hidden and one, chosen at
// random, shown; nitro is allowed again. At the finish it holds the player's car still
// for a second.
//
// Scene data: Drags the strips; DisNOs, CheatCode buttons made pressable; mobilo the HUD.
// Message: "HideAllDrags".
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "vehicle/hud/Dravik_MobileButtons.h"

namespace game {

class Dravik_CarControllerV3;

class DragRacingActivitor final : public engine::Component {
  ENGINE_COMPONENT(DragRacingActivitor)

 public:
  static constexpr float kFreezeSeconds = 1.f;  // s

  std::vector<engine::Ref<engine::GameObject>> Drags;
  engine::Ref<engine::Button> DisNOs;
  engine::Ref<engine::Button> CheatCode;
  engine::Ref<Dravik_MobileButtons> mobilo;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Drags);
    FIELD(v, DisNOs);
    FIELD(v, CheatCode);
    FIELD(v, mobilo);
  }

  void ActiveRand();
  void HideAllDrags();
  // Freezes the player's car for a second.
  void isKinematicc();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Release(engine::Ref<Dravik_CarControllerV3> car);
};

}  // namespace game
