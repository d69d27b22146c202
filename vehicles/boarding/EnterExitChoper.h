#pragma once
// The helicopter's boarding zone: while the on-foot character stands in its trigger the
// enter button shows; getting in seats the pilot, hands the helicopter its controls and
// switches to the flight screen and the follow rig; getting out stops the engine and puts
// the pilot back on its feet at the get-out point, as it is when it dies at the controls.
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/core/Component.h"
#include "shell/ui/ControlPanel.h"

namespace game {

class EnterExitChoper final : public engine::Component {
  ENGINE_COMPONENT(EnterExitChoper)

 public:
  engine::Ref<Zelmar_EnterExitCharacterUICanvas> Zelmar;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> Dravik_UI, Dravik_Camera, Tps_UI, Tps_Camera;
  engine::Ref<engine::GameObject> Choper_Ui, Choper_Camera;
  engine::Ref<engine::GameObject> ChoperEnterButton, ChoperExitButton;
  engine::Ref<engine::GameObject> GetOutPos;
  engine::Ref<engine::GameObject> RH, LH, SPINE, RF, LF;
  float DistanceCamera = 10, HeightCamera = 3;  // m, the follow camera's
  engine::Ref<engine::GameObject> BlobShadowPlayer;
  engine::Ref<ControlPanel> ChopperInput;
  engine::Ref<engine::GameObject> PlayerSitObject;  // a seated pilot model, shown in flight

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Zelmar);
    FIELD(v, Player);
    FIELD(v, Dravik_UI);
    FIELD(v, Dravik_Camera);
    FIELD(v, Tps_UI);
    FIELD(v, Tps_Camera);
    FIELD(v, Choper_Ui);
    FIELD(v, Choper_Camera);
    FIELD(v, ChoperEnterButton);
    FIELD(v, ChoperExitButton);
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
    FIELD(v, PlayerSitObject);
  }

  void EntredChoper();
  void ExitedChoper();
  bool Flown() const { return flown_; }

 protected:
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetButtonController(engine::GameObject* button);

  bool flown_ = false;
  engine::Vec3 onFootScale_{1.f};
};

}  // namespace game
