#pragma once
// The boarding zone of the motorbike and the bicycle: getting on seats the rider, hands
// the bike its control and switches to the bike's screen and the follow rig, which keeps
// its full distance while riding; getting off puts the rider back on its feet at the
// get-out point.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "vehicles/boarding/BoardingZone.h"

namespace game {

class EnterExitMotorbike final : public BoardingZone {
  ENGINE_COMPONENT(EnterExitMotorbike)

 public:
  engine::Ref<engine::GameObject> Motorbike_Ui, Choper_Camera;
  engine::Ref<engine::GameObject> MotorbikeEnterButton, MotorbikeExitButton;
  engine::Ref<engine::GameObject> RH, LH, RF, LF;
  float DistanceCamera = 4, HeightCamera = 1.5f;  // m, the follow camera's
  engine::Ref<engine::GameObject> BlobShadowPlayer;
  engine::AssetRef<engine::AnimatorController> ThirdPersonAnimatorController, DrivingAnimator;
  engine::Ref<engine::GameObject> PlayerSitPos;

  void Fields(engine::FieldVisitor& v) override {
    ZoneFields(v);
    FIELD(v, Motorbike_Ui);
    FIELD(v, Choper_Camera);
    FIELD(v, MotorbikeEnterButton);
    FIELD(v, MotorbikeExitButton);
    FIELD(v, RH);
    FIELD(v, LH);
    FIELD(v, RF);
    FIELD(v, LF);
    FIELD(v, DistanceCamera);
    FIELD(v, HeightCamera);
    FIELD(v, BlobShadowPlayer);
    FIELD(v, ThirdPersonAnimatorController);
    FIELD(v, DrivingAnimator);
    FIELD(v, PlayerSitPos);
  }

  void EntredMotobike() { Board(); }
  void ExitedMotobike() { Leave(); }
  bool Ridden() const { return Occupied(); }

 protected:
  Kind kind() const override {
    return {Motorbike_Ui.Get(), Choper_Camera.Get(), MotorbikeEnterButton.Get(), MotorbikeExitButton.Get(),
            &Zelmar_EnterExitCharacterUICanvas::EnteredMotobike};
  }
  void SwitchVehicle(bool boarded) override;
  void PinToSeat(engine::GameObject& character) override;
  void HandButton(engine::GameObject& button) override;
  Seating SeatingOf(engine::GameObject& character) override;
  void DieAtControls() override;
};

}  // namespace game
