#pragma once
// The jetpack's boarding zone: putting it on straps the pack to the character, lights its
// flames and hands it the flight controls with the flight screen and the follow rig; taking
// it off (only while it touches something, when its exit button shows) leaves it standing
// where it is. Its buttons are pointed at the zone in their data.
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "shell/ui/ControlPanel.h"
#include "vehicles/boarding/BoardingZone.h"

namespace game {

class EnterExitJectpack final : public BoardingZone {
  ENGINE_COMPONENT(EnterExitJectpack)

 public:
  engine::Ref<engine::GameObject> Jetpack_Ui, Choper_Camera;
  engine::Ref<engine::GameObject> JetpackEnterButton, JetpackExitButton;
  engine::Ref<engine::GameObject> RH, LH, SPINE, RF, LF;
  float DistanceCamera = 6, HeightCamera = 2;  // m, the follow camera's
  engine::Ref<engine::GameObject> BlobShadowPlayer;
  engine::Ref<ControlPanel> ChopperInput;
  engine::Ref<engine::ParticleSystem> RocketFireLeft, RocketFireRight;
  engine::Ref<engine::GameObject> Holder;  // the stand the pack rests on while nobody wears it

  void Fields(engine::FieldVisitor& v) override {
    ZoneFields(v);
    FIELD(v, Jetpack_Ui);
    FIELD(v, Choper_Camera);
    FIELD(v, JetpackEnterButton);
    FIELD(v, JetpackExitButton);
    FIELD(v, RH);
    FIELD(v, LH);
    FIELD(v, SPINE);
    FIELD(v, RF);
    FIELD(v, LF);
    FIELD(v, DistanceCamera);
    FIELD(v, HeightCamera);
    FIELD(v, BlobShadowPlayer);
    FIELD(v, ChopperInput);
    FIELD(v, RocketFireLeft);
    FIELD(v, RocketFireRight);
    FIELD(v, Holder);
  }

  void EntredJetpack() { Board(); }
  void ExitedJetpack() { Leave(); }
  bool Worn() const { return Occupied(); }

 protected:
  Kind kind() const override {
    return {Jetpack_Ui.Get(), Choper_Camera.Get(), JetpackEnterButton.Get(), JetpackExitButton.Get(),
            &Zelmar_EnterExitCharacterUICanvas::EnteredJetpack};
  }
  void SwitchVehicle(bool boarded) override;
  void PinToSeat(engine::GameObject& character) override;
};

}  // namespace game
