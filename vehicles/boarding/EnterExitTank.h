#pragma once
// The tank's boarding zone: getting in hides the character inside the hull, hands the tank
// and its gun their controls and switches to the tank's screen and camera; getting out,
// only once the tank has all but stopped, puts the character back on its feet at the
// get-out point. A character that dies inside is put out the same way, by this zone,
// whatever vehicle the shared exit button last served.
#include <vector>

#include "engine/core/Component.h"
#include "vehicles/boarding/BoardingZone.h"

namespace game {

class EnterExitTank final : public BoardingZone {
  ENGINE_COMPONENT(EnterExitTank)

 public:
  static constexpr float kExitSpeed = 1.f;  // km/h, the tank is left only below it

  engine::Ref<engine::GameObject> Tank_Ui, Tank_Camera;
  engine::Ref<engine::GameObject> TankEnterButton, TankExitButton;
  engine::Ref<engine::GameObject> RH, LH, SPINE, RF, LF;

  EnterExitTank() : BoardingZone(kSeatedScale) {}

  void Fields(engine::FieldVisitor& v) override {
    ZoneFields(v);
    FIELD(v, Tank_Ui);
    FIELD(v, Tank_Camera);
    FIELD(v, TankEnterButton);
    FIELD(v, TankExitButton);
    FIELD(v, RH);
    FIELD(v, LH);
    FIELD(v, SPINE);
    FIELD(v, RF);
    FIELD(v, LF);
  }

  void EntredTank() { Board(); }
  void ExitedTank() { Leave(); }
  // The exit press: leaves the tank only below kExitSpeed; true when it did.
  bool TryExit();

 protected:
  Kind kind() const override {
    return {Tank_Ui.Get(), Tank_Camera.Get(), TankEnterButton.Get(), TankExitButton.Get(),
            &Zelmar_EnterExitCharacterUICanvas::EnteredTank};
  }
  void SwitchVehicle(bool boarded) override;
  void PinToSeat(engine::GameObject& character) override;
  void HandButton(engine::GameObject& button) override;
  void ShowRider(engine::GameObject& character, bool shown) override;
  void CameraShown() override;
  // A crew member out of health is put out to die on foot, once the tank allows it.
  void DieAtControls() override { TryExit(); }

 private:
  static constexpr float kSeatedScale = 1.1f;

  std::vector<engine::Ref<engine::GameObject>> hiddenBody_;
};

}  // namespace game
