/*
 * Lays out the parking lot and its levels. The bays are painted and collected in a list first, and
 * both the levels and the parked cars then pick from that list by index. Each level is an inactive
 * node holding a start point, a trigger over its bay, an arrow and cones, and the triggers and
 * cones report to the game object named kParkGame. Level names must match the paths that
 * AddParkingGame lists.
 */
#include <random>
#include <string>
#include <vector>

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

namespace {

constexpr float kBayWidth = 2.8f, kBayDepth = 5.5f, kAisle = 8;
constexpr int kBaysPerRow = 24;
constexpr int kDoubleRows = 4;

struct Bay {
  Vec3 center;
  float yaw;  // heading of a car parked nose-in
};

// Level names carry two digits: "Level_07".
std::string Two(int i) {
  std::string digits = std::to_string(i);
  if (i < 10) digits.insert(0, 1, '0');
  return digits;
}

}  // namespace

void BuildParkingScene(scenekit::SceneFile& scene, scenekit::MaterialSet& materials) {
  mat::AddMapMaterials(materials);
  AddSun(scene, {55, 20, 0});
  SceneNode& world = scene.Add("World");
  const Rect lot{-80, -70, 80, 90};
  AddGround(world, {-150, -150, 150, 150}, -0.05f, mat::kGrass, 1.5f);
  AddSlab(world, "Lot", lot, 0, 0.3f, mat::kAsphalt, true);
  // Kerb round the lot with an entrance gap at the south.
  SceneNode& kerb = world.Add("Kerb");
  auto wall = [&kerb](const std::string& name, const Vec3& c, const Vec3& size) {
    AddBlock(kerb, name, c, size, mat::kBarrier, true).layer = kLayerWalls;
  };
  wall("North", {0, 0.4f, lot.maxZ}, {lot.Width(), 0.8f, 0.6f});
  wall("East", {lot.maxX, 0.4f, lot.CenterZ()}, {0.6f, 0.8f, lot.Depth()});
  wall("West", {lot.minX, 0.4f, lot.CenterZ()}, {0.6f, 0.8f, lot.Depth()});
  // The two south walls run from x = -80 to -6 and from 6 to 80, leaving a 12 m gap as wide as the
  // entrance strip below. Using `lot.maxX` as half the width works because the lot is symmetric
  // about x = 0.
  wall("SouthWest", {(lot.minX - 6) * 0.5f, 0.4f, lot.minZ}, {lot.maxX - 6, 0.8f, 0.6f});
  wall("SouthEast", {(lot.maxX + 6) * 0.5f, 0.4f, lot.minZ}, {lot.maxX - 6, 0.8f, 0.6f});
  AddSlab(world, "Entrance", {-6, -150, 6, lot.minZ}, 0, 0.3f, mat::kAsphalt, true);

  // Double rows of bays, nose to nose, with aisles between them.
  SceneNode& lines = world.Add("BayLines");
  std::vector<Bay> bays;
  // Two bay depths and one aisle make 19 m, so the dividers lie at z = -44.5, -25.5, -6.5 and
  // 12.5.
  const float rowPitch = 2 * kBayDepth + kAisle;
  int line = 0;
  for (int r = 0; r < kDoubleRows; ++r) {
    const float zMid = lot.minZ + 20 + rowPitch * static_cast<float>(r) + kBayDepth;
    for (float side : {-1.0f, 1.0f}) {
      // One line more than there are bays closes the row: 25 lines bound 24 bays.
      for (int b = 0; b <= kBaysPerRow; ++b) {
        const float x = (static_cast<float>(b) - kBaysPerRow * 0.5f) * kBayWidth;
        AddPaint(lines, "Line_" + std::to_string(line++), {x, 0, zMid}, {x, 0, zMid + side * kBayDepth}, 0.15f, 0,
                 mat::kLaneWhite);
        // The bay's centre is half a width past its left line. Bays south of the divider face +z
        // and those north of it face -z, so noses meet at the divider.
        if (b < kBaysPerRow)
          bays.push_back({{x + kBayWidth * 0.5f, 0, zMid + side * kBayDepth * 0.5f}, side < 0 ? 0.0f : 180.0f});
      }
    }
    AddPaint(lines, "Divider_" + std::to_string(r), {-kBaysPerRow * 0.5f * kBayWidth, 0, zMid},
             {kBaysPerRow * 0.5f * kBayWidth, 0, zMid}, 0.15f, 0, mat::kLaneWhite);
  }

  // Levels: each one a start, a free bay to reach and cones round it; the parking game
  // switches one on at a time.
  std::mt19937 rng(11);
  SceneNode& levels = world.Add("Levels");
  for (int i = 0; i < kParkingLevels; ++i) {
    // The list holds 192 bays, and since 37 shares no factor with 192, the first 192 levels all
    // get different ones. Level 0 takes bay 5, level 1 bay 42, and level 6 wraps round to bay 35.
    const Bay& bay = bays[static_cast<size_t>((i * 37 + 5) % static_cast<int>(bays.size()))];
    // The start point set below repeats every six levels, stepping from z = -95 to z = -75, which
    // is still south of the lot's edge.
    SceneNode& level = levels.Add("Level_" + Two(i)).Inactive();
    // Start in the entrance lane, a little further in as the levels go on.
    level.Add("SpawnChild").At({0, 0.3f, lot.minZ - 25 + static_cast<float>(i % 6) * 4}).Component("SpawnChild");
    // The spot's trigger stays out of the game's rays (layer "Ignore Raycast").
    SceneNode& spot =
        level.Add("ParkCollider").At({bay.center.x, 1, bay.center.z}).Rotated({0, bay.yaw, 0}).OnLayer(2);
    // The trigger is 0.2 m smaller than the bay on each side, 2.4 by 5.1 m, and reaches from the
    // ground to 2 m.
    scenekit::AddBoxCollider(spot, {}, {kBayWidth - 0.4f, 2, kBayDepth - 0.4f}, true);
    spot.Component("ParkCollider") = {{"ParkMng", kParkGame}};
    SceneNode& arrow = level.Add("Arrow").At({bay.center.x, 3.2f, bay.center.z}).Rotated({180, 0, 0});
    arrow.Component("ArrowPark");
    scenekit::AddMesh(arrow.Add("Head").Scaled({0.9f, 0.7f, 0.9f}), "Cylinder", mat::kLampAmber, false);
    SceneNode& obstacles = level.Add("IntersectObj");
    // Integer division adds a cone every ten levels: two for levels 0 to 9, three for 10 to 19.
    const int cones = 2 + i / 10;
    for (int c = 0; c < cones; ++c) {
      // Dividing by one more than the count keeps cones off both ends of the line; two cones stand
      // at one third and two thirds.
      const float along = (static_cast<float>(c) + 1) / static_cast<float>(cones + 1);
      const float jitter = std::uniform_real_distribution<float>(-2, 2)(rng);
      // The line runs from the entrance to the bay. Jitter plus 3 moves a cone 1 to 5 m towards
      // +x, so it never lands on the straight line itself.
      const Vec3 p = Vec3{0, 0, lot.minZ} + (bay.center - Vec3{0, 0, lot.minZ}) * along + Vec3{jitter + 3, 0, 0};
      SceneNode& cone = obstacles.Add("Cone_" + std::to_string(c)).At({p.x, 0.4f, p.z}).Scaled({0.4f, 0.4f, 0.4f});
      scenekit::AddMesh(cone, "Cylinder", mat::kCanopy);
      scenekit::AddBoxCollider(cone);
      cone.Component("IntersectObj") = {{"ParkMng", kParkGame}};
    }
  }
  // A few parked cars as fixed obstacles in the other bays.
  SceneNode& parked = world.Add("ParkedCars");
  for (size_t i = 3; i < bays.size(); i += 7) {
    const Bay& bay = bays[i];
    SceneNode& car = parked.Add("ParkedCar_" + std::to_string(i)).At(bay.center).Rotated({0, bay.yaw, 0});
    // The body spans heights 0.2 to 1.0 m and the cabin 1.0 to 1.5 m, so the cabin rests on it.
    AddBlock(car, "Body", {0, 0.6f, 0}, {1.8f, 0.8f, 4.3f}, mat::Facade(static_cast<int>(i)), true);
    AddBlock(car, "Cabin", {0, 1.25f, -0.2f}, {1.5f, 0.5f, 2.1f}, mat::kGlass, true);
  }
  SceneNode& trees = world.Add("Trees");
  for (int i = 0; i < 16; ++i) {
    const float x = -120 + 16 * static_cast<float>(i);
    AddTree(trees, "Tree_" + std::to_string(i), {x, 0, 120}, 7 + static_cast<float>(i % 3));
  }
  SceneNode& spawns = scene.Add("SpawnPoints");
  // This general spawn point is at z = -100, 5 m behind the rearmost level start.
  AddSpawnPoint(spawns, "SpawnPoint", {0, 0.3f, lot.minZ - 30}, 0);
}

}  // namespace mapgen
