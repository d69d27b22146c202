#pragma once
// The aircraft's boarding zone: while the on-foot character stands in its trigger the enter
// button shows; boarding seats the pilot in the cockpit, hands the aircraft its controls and
// switches to the flight screen and camera, leaving puts the pilot down at the get-out point
// with the throttle and its lever back at zero. A character that reloads, glides under its
// parachute, or already sits in a car or another vehicle, does not board.
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/core/Component.h"

namespace game {

class EnterExitPilot final : public engine::Component {
  ENGINE_COMPONENT(EnterExitPilot)

 public:
  engine::Ref<Zelmar_EnterExitCharacterUICanvas> Zelmar;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> Dravik_UI, Dravik_Camera, Tps_UI, Tps_Camera;
  engine::Ref<engine::GameObject> Pilot_Ui, Choper_Camera;
  engine::Ref<engine::GameObject> PilotEnterButton, PilotExitButton;
  engine::Ref<engine::GameObject> GetOutPos;
  float DistanceCamera = 14, HeightCamera = 4;  // m, the follow camera's
  engine::Ref<engine::GameObject> BlobShadowPlayer;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Zelmar);
    FIELD(v, Player);
    FIELD(v, Dravik_UI);
    FIELD(v, Dravik_Camera);
    FIELD(v, Tps_UI);
    FIELD(v, Tps_Camera);
    FIELD(v, Pilot_Ui);
    FIELD(v, Choper_Camera);
    FIELD(v, PilotEnterButton);
    FIELD(v, PilotExitButton);
    FIELD(v, GetOutPos);
    FIELD(v, DistanceCamera);
    FIELD(v, HeightCamera);
    FIELD(v, BlobShadowPlayer);
  }

  void EntredPilot();
  void ExitedPilot();
  bool Flown() const { return flown_; }

 protected:
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetButtonController(engine::GameObject* button);
  void ShowBody(engine::GameObject& character, bool shown);

  bool flown_ = false;
  engine::Vec3 onFootScale_{1.f};
};

}  // namespace game
