/*
 * Wires the enter/exit objects to a player copy, camera rig and driving canvas already in the
 * scene, using object references for whole nodes and name paths for their children.
 */
#include "tools/mapgen/EnterExitShell.h"

#include "tools/scenekit/Components.h"

namespace mapgen {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;

SceneNode& AddEnterExit(scenekit::SceneFile& scene, SceneNode& player, const SceneNode& rig, const SceneNode& drivingCanvas) {
  // Paths into the player's copy: its character, orbit rig and on-foot HUD.
  const std::string copy = player.name + "/";
  // This reference is used again after PlayerStart is added, so the code relies on the scene
  // keeping earlier nodes in place.
  SceneNode& enterExit = scene.Add("EnterExit");
  enterExit.Component("Zelmar_EnterExitManager");
  enterExit.Component("Zelmar_DrivableUiHandler");
  enterExit.Component("Zelmar_EnterExitCharacterUICanvas") = {
      {"DravikCam", ObjectRef(rig)},
      {"UisInVehicle", ObjectRef(drivingCanvas)},
      {"UisOnFoot", copy + "OnFootCanvas"},
      {"TpsCamera", copy + "CamPivot"},
      {"TpsCameraMain", copy + "CamPivot/Camera"},
      {"DravikCameraMain", rig.name + "/pivot/Camera"}};

  scene.Add("PlayerStart").Component("PlayerStart") = {{"Player", ObjectRef(player)}};
  // Paths are built from the current names: a canvas named "Drive" gives "Drive/ExitButton", so
  // renaming a node afterwards would leave them stale.
  player.overrides.push_back({{"path", "Player"},
                              {"type", "PlayerAbillitys"},
                              {"fields", {{"ZelmarManager", ObjectRef(enterExit)},
                                          {"Dravik_Exit", drivingCanvas.name + "/ExitButton"}}}});
  return enterExit;
}

}  // namespace mapgen
