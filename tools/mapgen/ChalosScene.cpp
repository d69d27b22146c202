#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tools/mapgen/MapCommon.h"
#include "tools/mapgen/MapLayers.h"
#include "tools/mapgen/MapMaterials.h"
#include "tools/mapgen/RoadSpline.h"
#include "tools/mapgen/SmallMaps.h"
#include "tools/scenekit/Components.h"

namespace mapgen {

using scenekit::AddBlock;
using scenekit::Rect;
using scenekit::SceneNode;
using scenekit::Vec3;

namespace {

constexpr float kA = 620, kB = 420;  // m, half-spans of the map's oval: east-west and north-south
constexpr float kWidth = 10, kThickness = 0.3f;  // m, loop road
constexpr float kPieceLength = 4;                 // m
constexpr float kBankPerCurvature = 500;          // degrees per 1/m: 5 degrees on a 100 m bend
constexpr float kMaxBank = 6;                     // degrees
constexpr float kDegToRad = 0.01745329252f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

void BuildChalosScene(scenekit::SceneFile& scene, scenekit::MaterialSet& materials) {
  mat::AddMapMaterials(materials);
  AddSun(scene, {35, 60, 0});
  SceneNode& world = scene.Add("World");
  AddGround(world, {-900, -700, 900, 700}, -0.05f, mat::kGrass);

  // Loop road: a smooth country road round the lake through these points (anticlockwise
  // seen from above), in short pieces of equal length, banked on its bends. It passes the
  // ends of the straight across the middle heading north (east end) and south (west end).
  const RoadSpline loop({{kA, 0, 0},      {600, 0, 180},   {480, 0, 330},   {300, 0, 385},   {150, 0, 440},
                         {-40, 0, 400},   {-220, 0, 455},  {-420, 0, 385},  {-570, 0, 250},  {-kA, 0, 0},
                         {-590, 0, -200}, {-470, 0, -330}, {-280, 0, -340}, {-100, 0, -405}, {120, 0, -360},
                         {320, 0, -425},  {500, 0, -300},  {600, 0, -170}});
  const std::vector<RoadPiece> pieces = loop.Pieces(kPieceLength, kBankPerCurvature, kMaxBank, 60,
                                                    {{kA, 0, 0}, {-kA, 0, 0}}, 30);
  SceneNode& road = world.Add("LoopRoad");
  for (size_t i = 0; i < pieces.size(); ++i) {
    const RoadPiece& p = pieces[i];
    const Vec3 mid = (p.start + p.end) * 0.5f;
    const float roll = p.bankDegrees * kDegToRad;
    // The piece turns about its inner edge, which stays at ground level.
    const float lift = kWidth * 0.5f * std::fabs(std::sin(roll));
    SceneNode& piece = road.Add("Piece_" + std::to_string(i)).At({mid.x, lift, mid.z});
    piece.Rotated({0, scenekit::YawOf(p.end - p.start), p.bankDegrees});
    // A little longer than its chord, so neighbours overlap at the joints.
    const float length = scenekit::Length(p.end - p.start) + 0.6f;
    MakeDrivable(AddBlock(piece, "Surface", {0, -kThickness * 0.5f, 0}, {kWidth, kThickness, length}, mat::kAsphalt, true),
                 mat::kAsphalt);
    if (i % 3 == 0) AddBlock(piece, "Dash", {0, kPaint * 0.5f, 0}, {0.2f, kPaint, length}, mat::kLaneWhite, false);
  }
  // A straight across the middle, past the lake, joining the loop at both ends.
  AddSlab(road, "Straight", {-kA, -5, kA, 5}, 0, 0.3f, mat::kAsphalt, true);
  AddPaint(road, "StraightCentre", {-kA, 0, 0}, {kA, 0, 0}, 0.2f, 0, mat::kLaneYellow);

  // A sandy beach on the lake's south shore, and a dirt yard between the straight and the
  // village, to drive off the road onto.
  AddSlab(world, "Beach", {-160, 40, 160, 95}, -0.03f, 0.3f, mat::kSand, true);
  AddSlab(world, "DirtYard", {-330, -75, -20, -12}, -0.03f, 0.3f, mat::kDirt, true);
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
  // Trees round the outside of the loop, none on or beside the road.
  const auto clearOfRoad = [&pieces](const Vec3& p) {
    return std::all_of(pieces.begin(), pieces.end(),
                       [&p](const RoadPiece& piece) { return scenekit::Length(piece.start - p) > kWidth * 1.5f; });
  };
  SceneNode& trees = world.Add("Trees");
  for (int i = 0, planted = 0; planted < 140 && i < 1000; ++i) {
    const float t = uniform(0, kTwoPi), r = uniform(1.08f, 1.35f);
    const Vec3 p{kA * r * std::cos(t), 0, kB * r * std::sin(t)};
    if (clearOfRoad(p)) AddTree(trees, "Tree_" + std::to_string(planted++), p, uniform(6, 12));
  }
  SceneNode& spawns = scene.Add("SpawnPoints");
  // On the loop's east side, heading north (anticlockwise seen from above), right-hand lane.
  AddSpawnPoint(spawns, "SpawnPoint", {kA + 2.5f, 0.3f, 0}, 0);
}

}  // namespace mapgen
