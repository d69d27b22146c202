#pragma once
// Bakes a tiled navigation mesh with Recast: each tile voxelises the triangles that touch
// it (with a border, so tiles meet exactly), filters ledges and low ceilings, keeps the
// agent radius off walls, marks the area boxes, and becomes Detour polygons whose flags
// are 1 << area. Tiles are baked in parallel.
#include <memory>
#include <string>

#include "engine/nav/NavBuildSettings.h"

namespace engine {

class NavGeometry;
class NavMeshData;

class NavMeshBuilder {
 public:
  // Null with `error` when the settings are out of range or nothing walkable remains.
  static std::unique_ptr<NavMeshData> Build(const NavGeometry& geometry, const NavBuildSettings& settings,
                                            std::string& error);
};

}  // namespace engine
