#pragma once
// Pieces every drivable map holds: the sun, flat ground, walls at the edge, and the named
// spawn points (the one called "SpawnPoint" is where the selected car appears).
#include <string>

#include "tools/scenekit/Geometry.h"
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

constexpr float kPaint = 0.02f;  // m, markings stand this far above what they are painted on
// Top of the grass under paved maps, well below the paving: a far road drawn a few
// centimetres above grass would flicker.
constexpr float kPavedGroundTop = -0.4f;

void AddSun(scenekit::SceneFile& scene, const scenekit::Vec3& euler = {50, 330, 0});
// Ground box whose top is at `top`, with a low wall around it.
scenekit::SceneNode& AddGround(scenekit::SceneNode& parent, const scenekit::Rect& area, float top,
                               const std::string& material, float wallHeight = 2);
// A flat slab with its top at `top` (a collider when `collider`).
scenekit::SceneNode& AddSlab(scenekit::SceneNode& parent, const std::string& name, const scenekit::Rect& r, float top,
                             float thickness, const std::string& material, bool collider);
// Puts a box collider drawn with `material` on the ground layer with the physic material
// of its surface.
void MakeDrivable(scenekit::SceneNode& node, const std::string& material);
// A painted strip from a to b lying on a surface whose top is at `baseTop`.
scenekit::SceneNode& AddPaint(scenekit::SceneNode& parent, const std::string& name, const scenekit::Vec3& a,
                              const scenekit::Vec3& b, float width, float baseTop, const std::string& material);
// An open-fronted shed: back and side walls and a roof; the open side faces -Z.
scenekit::SceneNode& AddShed(scenekit::SceneNode& parent, const std::string& name, const scenekit::Vec3& at, float yaw,
                             float width, float depth, float height, const std::string& wall, const std::string& roof);
scenekit::SceneNode& AddTree(scenekit::SceneNode& parent, const std::string& name, const scenekit::Vec3& at, float height);
scenekit::SceneNode& AddSpawnPoint(scenekit::SceneNode& spawns, const std::string& name, const scenekit::Vec3& at,
                                   float yaw);

}  // namespace mapgen
