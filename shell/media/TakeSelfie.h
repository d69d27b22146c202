#pragma once
// The on-foot selfie mode: a selfie camera that the player turns ("Mouse X", "Mouse Y")
// and moves ("Horizontal", "Vertical") with the on-screen sticks, and a capture button
// that saves the picture as screenshots are saved (PictureCapture). Opening the mode
// switches the big-head and big-arm-weapon cheats off.
//
// Scene data:
//   Matn                                      the toast's text after saving
//   JoyStickLeft, JoyStickRight, CloseBtn, TakeBtn   selfie UI hidden during the capture
//   Cheats                                    the character's CheatCodes
//   TPS_BUTTONS, TPS_CAMERA, MINIMAP, PAUSE   on-foot controls, camera, minimap, pause (hidden in the mode)
//   SELFIE_CAMERA, SELFIE_UI                  shown in the mode
//   SELFIE_IK                                 what the camera and the pose follow; NORMAL_IK where it returns
// Messages: "Take", "ReadyForSelfie", "BackSelfie".
#include <string>

#include "engine/core/Component.h"
#include "shell/ui/CheatCodes.h"

namespace game {

class TakeSelfie final : public engine::Component {
  ENGINE_COMPONENT(TakeSelfie)

 public:
  bool selfieMode = false;
  std::string Matn = "Selfie saved to your pictures";
  engine::Ref<engine::GameObject> JoyStickLeft;
  engine::Ref<engine::GameObject> JoyStickRight;
  engine::Ref<engine::GameObject> CloseBtn;
  engine::Ref<engine::GameObject> TakeBtn;
  engine::Ref<CheatCodes> Cheats;
  engine::Ref<engine::GameObject> TPS_BUTTONS;
  engine::Ref<engine::GameObject> TPS_CAMERA;
  engine::Ref<engine::GameObject> MINIMAP;
  engine::Ref<engine::GameObject> PAUSE;
  engine::Ref<engine::GameObject> SELFIE_CAMERA;
  engine::Ref<engine::GameObject> SELFIE_UI;
  engine::Ref<engine::GameObject> SELFIE_IK;
  engine::Ref<engine::GameObject> NORMAL_IK;
  float rotationSpeed = 100;  // degrees/s at full stick
  float movementSpeed = 2;    // m/s at full stick

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, selfieMode);
    FIELD(v, Matn);
    FIELD(v, JoyStickLeft);
    FIELD(v, JoyStickRight);
    FIELD(v, CloseBtn);
    FIELD(v, TakeBtn);
    FIELD(v, Cheats);
    FIELD(v, TPS_BUTTONS);
    FIELD(v, TPS_CAMERA);
    FIELD(v, MINIMAP);
    FIELD(v, PAUSE);
    FIELD(v, SELFIE_CAMERA);
    FIELD(v, SELFIE_UI);
    FIELD(v, SELFIE_IK);
    FIELD(v, NORMAL_IK);
    FIELD(v, rotationSpeed);
    FIELD(v, movementSpeed);
  }

  void Take();
  void ReadyForSelfie();
  void BackSelfie();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowOnFoot(bool shown);
};

}  // namespace game
