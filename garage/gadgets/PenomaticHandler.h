#pragma once
// The driving HUD's air suspension: a button opens a panel of six buttons that raise or
// lower the front axle, the rear axle or both while held, easing the suspension distance
// towards 1.5 m (up) or 0.1 m (down) by clamp01(moveSpeed × dt) of the gap each frame.
// Held together, only the first button in the order front up, front down, rear up, rear
// down, both down, both up acts. The player's car and its distances are taken 2 s after
// start, or at the first step if there was no car then.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace game {

class Customizeation_V3;
class Dravik_CarControllerV3;
class PenoButtonPressHandler;

class PenomaticHandler final : public engine::Component {
  ENGINE_COMPONENT(PenomaticHandler)

 public:
  engine::Ref<engine::GameObject> ChargePenoPanel, OpenAndClosePeno, PenoHandler;
  engine::Ref<engine::Image> PenoLeftCharge;
  engine::Ref<Dravik_CarControllerV3> playerCar;
  bool panelClosed = true;
  float moveSpeed = 1.f;        // share of the gap per second
  float FrontSuspenion = 0;     // m
  float RearSuspenion = 0;      // m
  float penoCharge = 1.f;       // 0..1

  void Fields(engine::FieldVisitor& v) override;

  void FrontUpPressed();
  void FrontDownPressed();
  void RearUpPressed();
  void RearDownPressed();
  void BothUpPressed();
  void BothDownPressed();
  void OpenAndClose();
  void ChangeCharge();

  void Join(PenoButtonPressHandler& button);
  void Leave(PenoButtonPressHandler& button);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine TakeCar();
  bool TakeCarNow();
  // Charge check, then the car's looks to move the axles with, or none.
  Customizeation_V3* StepTarget();

  std::vector<engine::Ref<PenoButtonPressHandler>> buttons_;
};

}  // namespace game
