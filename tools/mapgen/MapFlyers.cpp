/*
 * Places the helicopter and the jetpack as template instances under one "Flyers" root, at the
 * spots and shared yaw it is given. Each gets an override tying its boarding component to the same
 * character, canvases and cameras, and the player's phone page then gets the paths of both.
 */
#include "tools/mapgen/MapFlyers.h"

#include "tools/chargen/Flyers.h"
#include "tools/chargen/PhonePage.h"
#include "tools/scenekit/Components.h"

namespace mapgen {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;

void AddFlyers(scenekit::SceneFile& scene, SceneNode& player, const SceneNode& rig, const SceneNode& drivingCanvas,
               const SceneNode& enterExit, const FlyerSpots& spots) {
  const std::string copy = player.name + "/";
  SceneNode& flyers = scene.Add("Flyers");
  const json zone = {{"Zelmar", ObjectRef(enterExit)},
                     {"Player", copy + "Player"},
                     {"Dravik_UI", ObjectRef(drivingCanvas)},
                     {"Dravik_Camera", ObjectRef(rig)},
                     {"Tps_UI", copy + "OnFootCanvas"},
                     {"Tps_Camera", copy + "CamPivot"},
                     {"BlobShadowPlayer", copy + "Player/BlobShadow"}};
  // The spot marks where the skids touch, so the node is raised by the template's floor offset
  // plus 5 cm of clearance. The jetpack below needs only the 5 cm, its spot being the foot of the
  // stand.
  const scenekit::Vec3 heliAt{spots.helicopter.x, spots.helicopter.y + chargen::kHelicopterFloor + 0.05f,
                              spots.helicopter.z};
  SceneNode& heli = flyers.Add("Helicopter").At(heliAt).Rotated({0, spots.yaw, 0});
  heli.templateName = chargen::kHelicopterTemplate;
  heli.overrides.push_back({{"path", ""}, {"type", "EnterExitChoper"}, {"fields", zone}});
  SceneNode& jetpack = flyers.Add("Jetpack").At({spots.jetpack.x, spots.jetpack.y + 0.05f, spots.jetpack.z})
                           .Rotated({0, spots.yaw, 0});
  jetpack.templateName = chargen::kJetpackTemplate;
  jetpack.overrides.push_back({{"path", ""}, {"type", "EnterExitJectpack"}, {"fields", zone}});
  // Appended beside the bikes' override for the same component, with different fields, so neither
  // names a field of the other. The paths must follow the node names given above.
  player.overrides.push_back({{"path", chargen::kPhonePagePath},
                              {"type", "ReqFromMobile"},
                              {"fields", {{"Helicopter", "Flyers/Helicopter"}, {"Jetpack", "Flyers/Jetpack"}}}});
}

}  // namespace mapgen
