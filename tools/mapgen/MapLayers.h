#pragma once
// Layer numbers named in assets/project.json that map objects are put on.
namespace mapgen {

constexpr int kLayerTerrain = 8;  // ground, roads, kerbs
constexpr int kLayerWalls = 9;    // buildings, barriers

}  // namespace mapgen
