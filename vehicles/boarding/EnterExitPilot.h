#pragma once
// The aircraft's boarding zone: boarding seats the pilot in the cockpit, out of sight, hands
// the aircraft its controls and switches to the flight screen and camera; leaving puts the
// pilot down at the get-out point with the throttle and its lever back at zero.
#include "engine/core/Component.h"
#include "vehicles/boarding/BoardingZone.h"

namespace game {

class EnterExitPilot final : public BoardingZone {
  ENGINE_COMPONENT(EnterExitPilot)

 public:
  engine::Ref<engine::GameObject> Pilot_Ui, Choper_Camera;
  engine::Ref<engine::GameObject> PilotEnterButton, PilotExitButton;
  float DistanceCamera = 14, HeightCamera = 4;  // m, the follow camera's
  engine::Ref<engine::GameObject> BlobShadowPlayer;

  void Fields(engine::FieldVisitor& v) override {
    ZoneFields(v);
    FIELD(v, Pilot_Ui);
    FIELD(v, Choper_Camera);
    FIELD(v, PilotEnterButton);
    FIELD(v, PilotExitButton);
    FIELD(v, DistanceCamera);
    FIELD(v, HeightCamera);
    FIELD(v, BlobShadowPlayer);
  }

  void EntredPilot() { Board(); }
  void ExitedPilot() { Leave(); }
  bool Flown() const { return Occupied(); }

 protected:
  Kind kind() const override {
    return {Pilot_Ui.Get(), Choper_Camera.Get(), PilotEnterButton.Get(), PilotExitButton.Get(),
            &Zelmar_EnterExitCharacterUICanvas::EnteredPilot};
  }
  void SwitchVehicle(bool boarded) override;
  void PinToSeat(engine::GameObject& character) override;
  void HandButton(engine::GameObject& button) override;
  void ShowRider(engine::GameObject& character, bool shown) override;
  void DieAtControls() override;
};

}  // namespace game
