/*
 * Adds a tank instance to the map scene and ties it to what boarding needs. The link runs both
 * ways: the tank's override points at the player's parts, canvases and cameras, then the player's
 * phone gets an override pointing back at the new tank, so `player` is taken non-const.
 */
#include "tools/mapgen/MapTank.h"

#include "tools/chargen/PhonePage.h"
#include "tools/chargen/Tank.h"
#include "tools/scenekit/Components.h"

namespace mapgen {

using scenekit::ObjectRef;
using scenekit::SceneNode;

void AddTank(scenekit::SceneFile& scene, const TankPlacement& placement, SceneNode& player, const SceneNode& rig,
             const SceneNode& drivingCanvas, const SceneNode& enterExit) {
  // Parts inside the player's copy are given by path, so they depend on the copy's name: a copy
  // named "A" yields "A/CamPivot".
  const std::string copy = player.name + "/";
  SceneNode& tank = scene.Add("Tank").At({placement.at.x, placement.at.y + 0.05f, placement.at.z}).Rotated({0, placement.yaw, 0});
  tank.templateName = chargen::kTankTemplate;
  tank.overrides.push_back({{"path", ""},
                            {"type", "EnterExitTank"},
                            {"fields",
                             {{"Zelmar", ObjectRef(enterExit)},
                              {"Player", copy + "Player"},
                              {"Dravik_UI", ObjectRef(drivingCanvas)},
                              {"Dravik_Camera", ObjectRef(rig)},
                              {"Tps_UI", copy + "OnFootCanvas"},
                              {"Tps_Camera", copy + "CamPivot"}}}});
  player.overrides.push_back(
      {{"path", chargen::kPhonePagePath}, {"type", "ReqFromMobile"}, {"fields", {{"Tank", ObjectRef(tank)}}}});
}

}  // namespace mapgen
