#pragma once
// The tank's boarding zone: while the on-foot character stands in its trigger the enter
// button shows; getting in hides the character inside the hull, hands the tank and its gun
// their controls and switches to the tank's screen and camera; getting out, only once the
// tank has all but stopped, puts the character back on its feet at the get-out point. A
// character that dies inside is put out the same way, by this zone, whatever vehicle the
// shared exit button last served.
#include <vector>

#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/core/Component.h"

namespace game {

class EnterExitTank final : public engine::Component {
  ENGINE_COMPONENT(EnterExitTank)

 public:
  static constexpr float kExitSpeed = 1.f;  // km/h, the tank is left only below it

  engine::Ref<Zelmar_EnterExitCharacterUICanvas> Zelmar;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> Dravik_UI, Dravik_Camera, Tps_UI, Tps_Camera;
  engine::Ref<engine::GameObject> Tank_Ui, Tank_Camera;
  engine::Ref<engine::GameObject> TankEnterButton, TankExitButton;
  engine::Ref<engine::GameObject> GetOutPos;
  engine::Ref<engine::GameObject> RH, LH, SPINE, RF, LF;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Zelmar);
    FIELD(v, Player);
    FIELD(v, Dravik_UI);
    FIELD(v, Dravik_Camera);
    FIELD(v, Tps_UI);
    FIELD(v, Tps_Camera);
    FIELD(v, Tank_Ui);
    FIELD(v, Tank_Camera);
    FIELD(v, TankEnterButton);
    FIELD(v, TankExitButton);
    FIELD(v, GetOutPos);
    FIELD(v, RH);
    FIELD(v, LH);
    FIELD(v, SPINE);
    FIELD(v, RF);
    FIELD(v, LF);
  }

  void EntredTank();
  void ExitedTank();
  // The exit press: leaves the tank only below kExitSpeed; true when it did.
  bool TryExit();
  bool Occupied() const { return occupied_; }

 protected:
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetButtonVehicle(engine::GameObject* button);
  void SwitchControllers(bool on);
  void HideBody(engine::GameObject& character);
  void ShowBody();

  bool occupied_ = false;
  engine::Vec3 onFootScale_{1.f};
  std::vector<engine::Ref<engine::GameObject>> hiddenBody_;
};

}  // namespace game
