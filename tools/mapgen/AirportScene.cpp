#include <string>

#include "tools/cargen/TruckTrailer.h"
#include "tools/chargen/Aircraft.h"
#include "tools/mapgen/MapCommon.h"
#include "tools/mapgen/MapLayers.h"
#include "tools/mapgen/MapMaterials.h"
#include "tools/mapgen/ShootingRange.h"
#include "tools/mapgen/SmallMaps.h"
#include "tools/scenekit/Components.h"

namespace mapgen {

using scenekit::AddBlock;
using scenekit::Rect;
using scenekit::SceneNode;
using scenekit::Vec3;

void BuildAirportScene(scenekit::SceneFile& scene, scenekit::MaterialSet& materials) {
  mat::AddMapMaterials(materials);
  AddSun(scene, {45, 300, 0});
  SceneNode& world = scene.Add("World");
  AddGround(world, {-1500, -400, 1500, 700}, kPavedGroundTop, mat::kGrass);

  // Runway along X, 2.4 km by 45 m, with threshold bars and a dashed centre line, near
  // enough to the apron to be seen from it.
  SceneNode& runway = world.Add("Runway");
  constexpr float kRunwayZ = 80;
  const Rect strip{-1200, kRunwayZ - 22.5f, 1200, kRunwayZ + 22.5f};
  AddSlab(runway, "Surface", strip, 0, 0.6f, mat::kAsphaltDark, true);
  for (float x = strip.minX + 80; x < strip.maxX - 80; x += 60)
    AddPaint(runway, "CentreDash", {x, 0, kRunwayZ}, {x + 30, 0, kRunwayZ}, 0.9f, 0, mat::kLaneWhite);
  for (float side : {-1.0f, 1.0f}) {
    AddPaint(runway, "Edge", {strip.minX, 0, kRunwayZ + side * 21}, {strip.maxX, 0, kRunwayZ + side * 21}, 0.9f, 0,
             mat::kLaneWhite);
    for (int bar = 0; bar < 8; ++bar) {
      const float z = kRunwayZ - 17.5f + static_cast<float>(bar) * 5;
      const float x = side < 0 ? strip.minX + 10 : strip.maxX - 40;
      AddPaint(runway, "Threshold", {x, 0, z}, {x + 30, 0, z}, 1.8f, 0, mat::kLaneWhite);
    }
  }
  // Taxiway parallel to the runway, with three links.
  SceneNode& taxi = world.Add("Taxiway");
  AddSlab(taxi, "Surface", {-1000, 140, 1000, 163}, 0, 0.6f, mat::kAsphalt, true);
  AddPaint(taxi, "Centre", {-1000, 0, 151.5f}, {1000, 0, 151.5f}, 0.3f, 0, mat::kLaneYellow);
  for (float x : {-900.0f, 0.0f, 900.0f}) {
    AddSlab(taxi, "Link", {x - 11.5f, strip.maxZ, x + 11.5f, 140}, 0, 0.6f, mat::kAsphalt, true);
    AddPaint(taxi, "LinkCentre", {x, 0, strip.maxZ}, {x, 0, 140}, 0.3f, 0, mat::kLaneYellow);
  }
  // Apron, hangars, terminal and tower north of the taxiway.
  SceneNode& apron = world.Add("Apron");
  AddSlab(apron, "Surface", {-450, 163, 450, 380}, 0, 0.6f, mat::kConcrete, true);
  for (int i = 0; i < 3; ++i) {
    const float x = -300 + 300 * static_cast<float>(i);
    AddShed(apron, "Hangar_" + std::to_string(i), {x, 0, 420}, 0, 70, 55, 18, mat::kMetal, mat::kRoof);
    AddSlab(apron, "HangarFloor_" + std::to_string(i), {x - 35, 380, x + 35, 448}, 0, 0.6f, mat::kConcrete, true);
    AddPaint(apron, "Stand_" + std::to_string(i), {x, 0, 200}, {x, 0, 375}, 0.3f, 0, mat::kLaneYellow);
  }
  // The terminal stands at the apron's east end, its landside plaza and road behind it.
  AddSlab(apron, "TerminalPlaza", {450, 325, 720, 360}, 0, 0.6f, mat::kConcrete, true);
  AddSlab(apron, "TowerBase", {-700, 290, -600, 370}, 0, 0.6f, mat::kConcrete, true);
  SceneNode& terminal = AddBlock(apron, "Terminal", {520, 10, 300}, {160, 20, 50}, mat::kGlass, true);
  terminal.layer = kLayerWalls;
  AddSlab(apron, "TerminalRoad", {450, 360, 720, 390}, 0, 0.6f, mat::kAsphalt, true);
  SceneNode& tower = apron.Add("Tower").At({-650, 0, 330});
  SceneNode& shaft = tower.Add("Shaft").At({0, 16, 0}).Scaled({6, 16, 6});
  scenekit::AddMesh(shaft, "Cylinder", mat::kConcrete);
  scenekit::AddBoxCollider(shaft);
  shaft.layer = kLayerWalls;
  AddBlock(tower, "Cab", {0, 34, 0}, {12, 5, 12}, mat::kGlass, false);
  AddBlock(tower, "CabRoof", {0, 36.8f, 0}, {13, 0.6f, 13}, mat::kRoof, false);
  // Runway lights along both edges.
  SceneNode& lights = world.Add("RunwayLights");
  for (float x = strip.minX; x <= strip.maxX; x += 100)
    for (float side : {-1.0f, 1.0f}) {
      SceneNode& lamp =
          lights.Add("Lamp").At({x, kPavedGroundTop + 0.25f, kRunwayZ + side * 24}).Scaled({0.4f, 0.5f, 0.4f});
      scenekit::AddMesh(lamp, "Cylinder", side < 0 ? mat::kLampAmber : mat::kLampGreen, false);
    }
  SceneNode& spawns = scene.Add("SpawnPoints");
  // On the apron, facing east-north-east: the terminal ahead, the hangars on the left and
  // the runway off to the right.
  AddSpawnPoint(spawns, "SpawnPoint", {150, 0.3f, 185}, 72);
  AddSpawnPoint(spawns, "Spawn_Runway", {-1150, 0.3f, kRunwayZ - 5}, 90);
  // An articulated truck on the apron, to the right of the start.
  SceneNode& truck = scene.Add("TruckTrailer").At({160, 0.6f, 168}).Rotated({0, 72, 0});
  truck.templateName = cargen::kTruckTemplate;
  // The aircraft at the runway's western threshold, lined up on the centre line for a
  // take-off to the east, ahead of the runway's car spawn.
  SceneNode& aircraft = scene.Add("Aircraft").At({-1060, chargen::kAircraftOrigin + 0.05f, kRunwayZ}).Rotated({0, 90, 0});
  aircraft.templateName = chargen::kAircraftTemplate;
  // On the apron beside the start, clear of the stands.
  AddShootingRange(scene.Add("Weapons"), {147.5f, 0, 192.6f}, 72);
}

}  // namespace mapgen
