#pragma once
// The helicopter's boarding zone: getting in seats the pilot, hands the helicopter its
// controls and switches to the flight screen and the follow rig; getting out stops the
// engine and puts the pilot back on its feet at the get-out point.
#include "engine/core/Component.h"
#include "shell/ui/ControlPanel.h"
#include "vehicles/boarding/BoardingZone.h"

namespace game {

class EnterExitChoper final : public BoardingZone {
  ENGINE_COMPONENT(EnterExitChoper)

 public:
  engine::Ref<engine::GameObject> Choper_Ui, Choper_Camera;
  engine::Ref<engine::GameObject> ChoperEnterButton, ChoperExitButton;
  engine::Ref<engine::GameObject> RH, LH, SPINE, RF, LF;
  float DistanceCamera = 10, HeightCamera = 3;  // m, the follow camera's
  engine::Ref<engine::GameObject> BlobShadowPlayer;
  engine::Ref<ControlPanel> ChopperInput;
  engine::Ref<engine::GameObject> PlayerSitObject;  // a seated pilot model, shown in flight

  EnterExitChoper() : BoardingZone(kSeatedScale) {}

  void Fields(engine::FieldVisitor& v) override {
    ZoneFields(v);
    FIELD(v, Choper_Ui);
    FIELD(v, Choper_Camera);
    FIELD(v, ChoperEnterButton);
    FIELD(v, ChoperExitButton);
    FIELD(v, RH);
    FIELD(v, LH);
    FIELD(v, SPINE);
    FIELD(v, RF);
    FIELD(v, LF);
    FIELD(v, DistanceCamera);
    FIELD(v, HeightCamera);
    FIELD(v, BlobShadowPlayer);
    FIELD(v, ChopperInput);
    FIELD(v, PlayerSitObject);
  }

  void EntredChoper() { Board(); }
  void ExitedChoper() { Leave(); }
  bool Flown() const { return Occupied(); }

 protected:
  Kind kind() const override {
    return {Choper_Ui.Get(), Choper_Camera.Get(), ChoperEnterButton.Get(), ChoperExitButton.Get(),
            &Zelmar_EnterExitCharacterUICanvas::EnteredChopper};
  }
  void SwitchVehicle(bool boarded) override;
  void PinToSeat(engine::GameObject& character) override;
  void HandButton(engine::GameObject& button) override;

 private:
  static constexpr float kSeatedScale = 1.1f;
};

}  // namespace game
