/*
 * Walks the scene's root nodes and gives each one built from the aircraft template an override
 * filling its boarding component with the player, canvases and cameras. Aircraft must already be
 * roots when this runs; one nested deeper or added afterwards is left untied.
 */
#include "tools/mapgen/MapAircraft.h"

#include "tools/chargen/Aircraft.h"
#include "tools/scenekit/Components.h"

namespace mapgen {

void TieAircraft(scenekit::SceneFile& scene, const scenekit::SceneNode& player, const scenekit::SceneNode& rig,
                 const scenekit::SceneNode& drivingCanvas, const scenekit::SceneNode& enterExit) {
  const std::string copy = player.name + "/";
  // Nodes at hand go in as references; parts inside the player's copy are named by path, such as
  // "ThirdPersonPlayer/CamPivot".
  const nlohmann::json zone = {{"Zelmar", scenekit::ObjectRef(enterExit)},
                               {"Player", copy + "Player"},
                               {"Dravik_UI", scenekit::ObjectRef(drivingCanvas)},
                               {"Dravik_Camera", scenekit::ObjectRef(rig)},
                               {"Tps_UI", copy + "OnFootCanvas"},
                               {"Tps_Camera", copy + "CamPivot"},
                               {"BlobShadowPlayer", copy + "Player/BlobShadow"}};
  for (scenekit::SceneNode& root : scene.Roots()) {
    if (root.templateName == chargen::kAircraftTemplate)
      root.overrides.push_back({{"path", ""}, {"type", "EnterExitPilot"}, {"fields", zone}});
  }
}

}  // namespace mapgen
