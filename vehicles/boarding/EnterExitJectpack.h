#pragma once
// The jetpack's boarding zone: while the on-foot character stands in its trigger the enter
// button shows; putting it on straps the pack to the character, lights its flames and hands
// it the flight controls with the flight screen and the follow rig; taking it off (only
// while it touches something, when its exit button shows) leaves it standing where it is.
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "shell/ui/ControlPanel.h"

namespace game {

class EnterExitJectpack final : public engine::Component {
  ENGINE_COMPONENT(EnterExitJectpack)

 public:
  engine::Ref<Zelmar_EnterExitCharacterUICanvas> Zelmar;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> Dravik_UI, Dravik_Camera, Tps_UI, Tps_Camera;
  engine::Ref<engine::GameObject> Jetpack_Ui, Choper_Camera;
  engine::Ref<engine::GameObject> JetpackEnterButton, JetpackExitButton;
  engine::Ref<engine::GameObject> GetOutPos;
  engine::Ref<engine::GameObject> RH, LH, SPINE, RF, LF;
  float DistanceCamera = 6, HeightCamera = 2;  // m, the follow camera's
  engine::Ref<engine::GameObject> BlobShadowPlayer;
  engine::Ref<ControlPanel> ChopperInput;
  engine::Ref<engine::ParticleSystem> RocketFireLeft, RocketFireRight;
  engine::Ref<engine::GameObject> Holder;  // the stand the pack rests on while nobody wears it

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Zelmar);
    FIELD(v, Player);
    FIELD(v, Dravik_UI);
    FIELD(v, Dravik_Camera);
    FIELD(v, Tps_UI);
    FIELD(v, Tps_Camera);
    FIELD(v, Jetpack_Ui);
    FIELD(v, Choper_Camera);
    FIELD(v, JetpackEnterButton);
    FIELD(v, JetpackExitButton);
    FIELD(v, GetOutPos);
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

  void EntredJetpack();
  void ExitedJetpack();
  bool Worn() const { return worn_; }

 protected:
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool worn_ = false;
};

}  // namespace game
