#pragma once
// The materials the map scenes share, by asset name.
#include <string>

#include "tools/scenekit/SceneFile.h"

namespace mapgen::mat {

inline const std::string kGrass = "Materials/Map/Grass";
inline const std::string kAsphalt = "Materials/Map/Asphalt";
inline const std::string kAsphaltDark = "Materials/Map/AsphaltDark";
inline const std::string kConcrete = "Materials/Map/Concrete";
inline const std::string kSidewalk = "Materials/Map/Sidewalk";
inline const std::string kLaneWhite = "Materials/Map/LaneWhite";
inline const std::string kLaneYellow = "Materials/Map/LaneYellow";
inline const std::string kParkGrass = "Materials/Map/ParkGrass";
inline const std::string kTrunk = "Materials/Map/TreeTrunk";
inline const std::string kLeaves = "Materials/Map/TreeLeaves";
inline const std::string kStreetLampHead = "Materials/Map/StreetLampHead";
inline const std::string kPole = "Materials/Map/Pole";
inline const std::string kLampRed = "Materials/Map/LampRed";
inline const std::string kLampAmber = "Materials/Map/LampAmber";
inline const std::string kLampGreen = "Materials/Map/LampGreen";
// The same lamps unlit.
inline const std::string kLampRedOff = "Materials/Map/LampRedOff";
inline const std::string kLampAmberOff = "Materials/Map/LampAmberOff";
inline const std::string kLampGreenOff = "Materials/Map/LampGreenOff";
inline const std::string kCanopy = "Materials/Map/Canopy";
inline const std::string kPump = "Materials/Map/Pump";
inline const std::string kMetal = "Materials/Map/Metal";
inline const std::string kGlass = "Materials/Map/Glass";
inline const std::string kRoof = "Materials/Map/Roof";
inline const std::string kWater = "Materials/Map/Water";
inline const std::string kBarrier = "Materials/Map/Barrier";
inline const std::string kDirt = "Materials/Map/Dirt";
inline const std::string kSand = "Materials/Map/Sand";
constexpr int kFacadeStyles = 6;
// A plain coloured wall.
std::string Facade(int style);
// A wall of that colour with the windows of a building `height` metres tall.
std::string FacadeWithWindows(int style, float height);

// Adds every shared map material to `set`.
void AddMapMaterials(scenekit::MaterialSet& set);

// The physic material a collider drawn with `material` carries, by which a wheel knows the
// ground it stands on ("PhysicMaterials/Grass"); empty for surfaces cars do not drive on.
std::string PhysicMaterialFor(const std::string& material);
// The tag of a walkable collider drawn with `material` that sounds soft underfoot
// ("Grass", "Dirt", "Sand"); empty for hard ground, which stays untagged.
std::string FootstepTagFor(const std::string& material);

}  // namespace mapgen::mat
