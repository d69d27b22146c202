#pragma once
// The selfie mode's pieces in the on-foot player: the point the selfie camera follows in
// front of the character (and its resting pose), the camera, and the selfie screen with its
// capture and close buttons; a HUD button opens the mode. Its TakeSelfie sits on the copy
// of the template in the map, which also knows the map's pause button.
#include <string>

#include <nlohmann/json.hpp>

#include "tools/scenekit/SceneNode.h"

namespace chargen {

void BuildSelfieRig(scenekit::SceneNode& root, scenekit::SceneNode& player, scenekit::SceneNode& canvas,
                    scenekit::SceneNode& hud);
// TakeSelfie's fields for the copy of the template named `copy` in a scene.
inline nlohmann::json SelfieFields(const std::string& copy) {
  const std::string player = copy + "/Player", ui = copy + "/OnFootCanvas/SelfieUI";
  return {{"Matn", "Selfie saved to your pictures"},
          {"JoyStickLeft", ui + "/JoyStickLeft"},
          {"JoyStickRight", ui + "/JoyStickRight"},
          {"CloseBtn", ui + "/CloseButton"},
          {"TakeBtn", ui + "/TakeButton"},
          {"Cheats", player},
          {"TPS_BUTTONS", copy + "/OnFootCanvas/All_UI"},
          {"TPS_CAMERA", copy + "/CamPivot"},
          {"SELFIE_CAMERA", player + "/SelfieIK/SelfieCamera"},
          {"SELFIE_UI", ui},
          {"SELFIE_IK", player + "/SelfieIK"},
          {"NORMAL_IK", player + "/NormalIK"}};
}

}  // namespace chargen
