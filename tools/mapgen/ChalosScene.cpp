#include <cmath>
#include <random>
#include <string>

#include "tools/mapgen/MapCommon.h"
#include "tools/mapgen/MapLayers.h"
#include "tools/mapgen/MapMaterials.h"
#include "tools/mapgen/SmallMaps.h"
#include "tools/scenekit/Components.h"

namespace mapgen {

using scenekit::AddBlock;
using scenekit::Rect;
using scenekit::SceneNode;
using scenekit::Vec3;

void BuildChalosScene(scenekit::SceneFile& scene, scenekit::MaterialSet& materials) {
  mat::AddMapMaterials(materials);
  AddSun(scene, {35, 60, 0});
  SceneNode& world = scene.Add("World");
  AddGround(world, {-900, -700, 900, 700}, -0.05f, mat::kGrass);

  // Loop road: an ellipse of straight sections, each a little longer than its chord so
  // neighbours overlap at the joints.
  SceneNode& road = world.Add("LoopRoad");
  constexpr int kSections = 120;
  constexpr float kA = 620, kB = 420, kWidth = 10;
  auto point = [](float t) { return Vec3{kA * std::cos(t), 0, kB * std::sin(t)}; };
  constexpr float kTwoPi = 6.2831853f;
  for (int i = 0; i < kSections; ++i) {
    const Vec3 a = point(kTwoPi * static_cast<float>(i) / kSections);
    const Vec3 b = point(kTwoPi * static_cast<float>(i + 1) / kSections);
    const Vec3 mid = (a + b) * 0.5f;
    const float length = scenekit::Length(b - a) + 1.5f;
    SceneNode& section = road.Add("Piece_" + std::to_string(i)).At({mid.x, -0.15f, mid.z});
    section.Rotated({0, scenekit::YawOf(b - a), 0}).Scaled({kWidth, 0.3f, length});
    scenekit::AddMesh(section, "Cube", mat::kAsphalt);
    scenekit::AddBoxCollider(section);
    section.layer = kLayerTerrain;
    if (i % 2 == 0) AddPaint(road, "Dash_" + std::to_string(i), a, mid, 0.2f, 0, mat::kLaneWhite);
  }
  // A straight across the middle, past the lake, joining the loop at both ends.
  AddSlab(road, "Straight", {-kA, -5, kA, 5}, 0, 0.3f, mat::kAsphalt, true);
  AddPaint(road, "StraightCentre", {-kA, 0, 0}, {kA, 0, 0}, 0.2f, 0, mat::kLaneYellow);

  SceneNode& lake = world.Add("Lake");
  SceneNode& water = lake.Add("Water").At({0, -0.03f, 180}).Scaled({420, 0.02f, 220});
  scenekit::AddMesh(water, "Cylinder", mat::kWater, false);

  // A village south of the straight and trees scattered outside the loop.
  std::mt19937 rng(5);
  auto uniform = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  SceneNode& village = world.Add("Village");
  for (int i = 0; i < 14; ++i) {
    const float x = -300 + 45 * static_cast<float>(i % 7), z = -90 - 60 * static_cast<float>(i / 7);
    const float w = uniform(9, 14), d = uniform(8, 12), h = uniform(4, 7);
    SceneNode& house = village.Add("House_" + std::to_string(i)).At({x, 0, z});
    AddBlock(house, "Walls", {0, h * 0.5f, 0}, {w, h, d}, mat::Facade(i), true).layer = kLayerWalls;
    AddBlock(house, "Roof", {0, h + 0.9f, 0}, {w * 0.72f, w * 0.72f, d + 0.6f}, mat::kCanopy, false).Rotated({0, 0, 45});
  }
  SceneNode& trees = world.Add("Trees");
  for (int i = 0; i < 140; ++i) {
    const float t = uniform(0, kTwoPi), r = uniform(1.08f, 1.35f);
    const Vec3 p{kA * r * std::cos(t), 0, kB * r * std::sin(t)};
    AddTree(trees, "Tree_" + std::to_string(i), p, uniform(6, 12));
  }
  SceneNode& spawns = scene.Add("SpawnPoints");
  // On the loop's east side, heading north (anticlockwise seen from above), right-hand lane.
  AddSpawnPoint(spawns, "SpawnPoint", {kA + 2.5f, 0.3f, 0}, 0);
}

}  // namespace mapgen
