#pragma once
// The playing pieces every map scene holds around its world: the game manager with
// `SpawnCar` (every car template, the "SpawnPoints/SpawnPoint" spawn point) and `StopGame`
// (pause panel, its buttons and the map switches), the cover shown while the map settles,
// the event system, the driving camera rig and controls, the bikes, the tank, the helicopter
// and the jetpack where the map has them, and the minimap where the map has a layout.
#include <optional>
#include <string>

#include "tools/mapgen/MapFlyers.h"
#include "tools/mapgen/MapTank.h"
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

struct MapShellOptions {
  bool bundleMap = false;      // StopGame.IsMapAssetBundle: restarts load "<scene>.orbisk"
  bool spawnOnStart = true;    // false: SpawnCar waits for the map's own game to enable it
  scenekit::Vec3 cameraAt;     // where the camera rig stands until it takes the player's car
  scenekit::Vec3 cameraEuler;
  bool minimap = false;        // a minimap of the roads of the map's layout file, top left
  std::optional<TankPlacement> tank = std::nullopt;  // where the map's tank is parked, if it has one
  std::optional<FlyerSpots> flyers = std::nullopt;  // where the helicopter and the jetpack stand, on maps that have them
};

void AddMapShell(scenekit::SceneFile& scene, const MapShellOptions& options);

}  // namespace mapgen
