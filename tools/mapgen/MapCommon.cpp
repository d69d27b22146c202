/*
 * Builds the simple pieces of a map as child nodes of a given parent, and returns the new node so
 * that callers can adjust it. Slabs with a collider pass through MakeDrivable, which takes layer,
 * friction surface and footstep tag from the material name; upright pieces such as edge and shed
 * walls go on the wall layer instead. Heights are given as the top or foot of a piece and turned
 * into box centres here.
 */
#include "tools/mapgen/MapCommon.h"

#include "tools/mapgen/MapLayers.h"
#include "tools/mapgen/MapMaterials.h"
#include "tools/scenekit/Components.h"

namespace mapgen {

using scenekit::AddBlock;
using scenekit::Rect;
using scenekit::SceneNode;
using scenekit::Vec3;

void AddSun(scenekit::SceneFile& scene, const Vec3& euler) {
  SceneNode& sun = scene.Add("Sun").Rotated(euler);
  scenekit::AddLight(sun, scenekit::LightKind::Directional, {1, 0.96f, 0.88f, 1}, 1.1f, 10, 30, true);
}

// The box centre lies half a thickness below `top`: a top of 0 with thickness 1 puts it at -0.5,
// so changing the thickness never moves the surface driven on.
SceneNode& AddSlab(SceneNode& parent, const std::string& name, const Rect& r, float top, float thickness,
                   const std::string& material, bool collider) {
  SceneNode& n = AddBlock(parent, name, {r.CenterX(), top - thickness * 0.5f, r.CenterZ()}, {r.Width(), thickness, r.Depth()},
                          material, collider);
  if (collider) MakeDrivable(n, material);
  return n;
}

void MakeDrivable(SceneNode& node, const std::string& material) {
  node.layer = kLayerTerrain;
  const std::string surface = mat::PhysicMaterialFor(material);
  // A material with no listed surface leaves the collider's own setting untouched; only the layer
  // is sure to change.
  if (!surface.empty()) node.Component("BoxCollider")["sharedMaterial"] = scenekit::AssetRef(surface);
  // The tag picks the footsteps heard on it.
  const std::string tag = mat::FootstepTagFor(material);
  if (!tag.empty()) node.Tagged(tag);
}

// The walls are centred on the edges of `area` and 1 m thick, so their inner faces stand 0.5 m
// inside it: X from 0 to 100 leaves 99 m clear. The returned node is the ground slab; the walls
// hang under `parent`, not under it.
SceneNode& AddGround(SceneNode& parent, const Rect& area, float top, const std::string& material, float wallHeight) {
  SceneNode& ground = AddSlab(parent, "Ground", area, top, 1, material, true);
  SceneNode& walls = parent.Add("Boundary");
  const float h = wallHeight, t = 1, cx = area.CenterX(), cz = area.CenterZ();
  AddBlock(walls, "North", {cx, top + h * 0.5f, area.maxZ}, {area.Width(), h, t}, mat::kBarrier, true).layer = kLayerWalls;
  AddBlock(walls, "South", {cx, top + h * 0.5f, area.minZ}, {area.Width(), h, t}, mat::kBarrier, true).layer = kLayerWalls;
  AddBlock(walls, "East", {area.maxX, top + h * 0.5f, cz}, {t, h, area.Depth()}, mat::kBarrier, true).layer = kLayerWalls;
  AddBlock(walls, "West", {area.minX, top + h * 0.5f, cz}, {t, h, area.Depth()}, mat::kBarrier, true).layer = kLayerWalls;
  return ground;
}

// The strip is laid flat at `baseTop`, whatever the heights of a and b. Its length still comes
// from the full distance between them, so points at different heights give a strip longer than its
// ground span.
SceneNode& AddPaint(SceneNode& parent, const std::string& name, const Vec3& a, const Vec3& b, float width, float baseTop,
                    const std::string& material) {
  const Vec3 mid = (a + b) * 0.5f;
  SceneNode& n = parent.Add(name).At({mid.x, baseTop + kPaint * 0.5f, mid.z});
  n.Scaled({width, kPaint, scenekit::Length(b - a)}).Rotated({0, scenekit::YawOf(b - a), 0});
  scenekit::AddMesh(n, "Cube", material, false);
  return n;
}

// Walls are centred on the footprint's edges. The 0.6 m roof sits with its underside exactly at
// `height` and reaches 0.5 m past the footprint on every side.
SceneNode& AddShed(SceneNode& parent, const std::string& name, const Vec3& at, float yaw, float width, float depth,
                   float height, const std::string& wall, const std::string& roof) {
  SceneNode& s = parent.Add(name).At(at).Rotated({0, yaw, 0});
  constexpr float t = 0.5f;
  AddBlock(s, "BackWall", {0, height * 0.5f, depth * 0.5f}, {width, height, t}, wall, true).layer = kLayerWalls;
  AddBlock(s, "LeftWall", {-width * 0.5f, height * 0.5f, 0}, {t, height, depth}, wall, true).layer = kLayerWalls;
  AddBlock(s, "RightWall", {width * 0.5f, height * 0.5f, 0}, {t, height, depth}, wall, true).layer = kLayerWalls;
  AddBlock(s, "Roof", {0, height + 0.3f, 0}, {width + 1, 0.6f, depth + 1}, roof, true).layer = kLayerWalls;
  return s;
}

SceneNode& AddTree(SceneNode& parent, const std::string& name, const Vec3& at, float height) {
  SceneNode& tree = parent.Add(name).At(at);
  const float trunk = height * 0.45f, crown = height * 0.6f;
  // The Y scale is half the trunk's length, as for a cylinder mesh two units tall: a tree of
  // height 10 has a 4.5 m trunk, centred at 2.25 and scaled by 2.25.
  SceneNode& stem = tree.Add("Trunk").At({0, trunk * 0.5f, 0}).Scaled({0.4f, trunk * 0.5f, 0.4f});
  scenekit::AddMesh(stem, "Cylinder", mat::kTrunk);
  scenekit::AddBoxCollider(stem);
  SceneNode& leaves = tree.Add("Crown").At({0, trunk + crown * 0.35f, 0}).Scaled({crown, crown, crown});
  scenekit::AddMesh(leaves, "Sphere", mat::kLeaves);
  return tree;
}

// The map shell looks up "SpawnPoint" under the root "SpawnPoints"; that point's position and yaw
// also decide where the on-foot player stands.
SceneNode& AddSpawnPoint(SceneNode& spawns, const std::string& name, const Vec3& at, float yaw) {
  return spawns.Add(name).At(at).Rotated({0, yaw, 0});
}

}  // namespace mapgen
