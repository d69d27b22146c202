/*
 * Builds the breakable props and shooting targets as scene templates and writes them under a root
 * folder. Each breakable thing is a pair: a whole object that names its broken version, and that
 * version made of loose pieces which fly apart. The two are linked only by the template name, so
 * both must be renamed together. AddDestructibleMaterials supplies the materials that the
 * templates refer to by the same constants.
 */
#include "tools/chargen/Destructibles.h"

#include <cmath>

#include "tools/scenekit/Components.h"
#include "tools/scenekit/DataWriter.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::SceneNode;
using scenekit::Vec3;

constexpr const char* kCrateWood = "Materials/Props/CrateWood";
constexpr const char* kBarrelPaint = "Materials/Props/BarrelPaint";
constexpr const char* kGlass = "Materials/Props/Glass";
constexpr const char* kTargetWhite = "Materials/Props/TargetWhite";
constexpr const char* kTargetRed = "Materials/Props/TargetRed";
constexpr const char* kPost = "Materials/Props/Post";

// A loose piece of a broken thing, thrown outward from the centre.
void Piece(SceneNode& parent, const std::string& name, const Vec3& at, const Vec3& size, const std::string& material,
           float mass) {
  // The scale sits on a child that holds only the mesh, so the collider on the piece itself keeps
  // its size in metres.
  SceneNode& piece = parent.Add(name).At(at);
  scenekit::AddMesh(piece.Add("Mesh").Scaled(size), "Cube", material);
  scenekit::AddBoxCollider(piece, {}, size);
  scenekit::AddRigidbody(piece, mass, 0.1f, 0.2f);
  // The small addition avoids a division by zero for a piece placed exactly at the origin.
  const float length = std::sqrt(at.x * at.x + at.y * at.y + at.z * at.z) + 1e-3f;
  // Scaling by mass gives light and heavy pieces the same kick. A 1.5 board gets 90: always 45
  // upward, the rest outward. Height counts in the length, so low crate boards get about 52 along
  // x and z, and high ones about 27.
  const float push = 60 * mass;
  piece.Component("AddForceAndAngularVelocity") = {
      {"Force", scenekit::ToJson(Vec3{at.x / length * push, push * 0.5f, at.z / length * push})},
      {"GenerateRandomAngularVelocity", true},
      {"RandomAngularVelocityRange", 4}};
}

// The name in broken must equal the one the pieces are written under; nothing here checks that it
// exists.
void Breakable(SceneNode& node, const std::string& broken, float offsetY = 0) {
  node.Component("DestructibleObject") = {{"FracturedObject", {{"template", broken}}},
                                          {"PositionOffset", scenekit::ToJson(Vec3{0, offsetY, 0})},
                                          {"TimeToDestroy", 15}};
}

}  // namespace

// Returns false if a write failed. Templates written before the failure stay on disk.
bool WriteDestructibleTemplates(const std::filesystem::path& root, std::string& error) {
  bool ok = true;
  const auto write = [&](const std::string& name, const SceneNode& node) {
    // After the first failure no further template is written, so error keeps the message of the
    // write that failed.
    ok = ok && scenekit::WriteTemplate(root, name, node, error);
  };

  // The crate: 0.8 m of planks; broken, eight boards.
  SceneNode crate("Crate");
  // The cube is centred on its node, so lifting it by half its height puts the template's origin
  // at the base. The other props are built the same way.
  scenekit::AddMesh(crate.Add("Mesh").At({0, 0.4f, 0}).Scaled({0.8f, 0.8f, 0.8f}), "Cube", kCrateWood);
  scenekit::AddBoxCollider(crate, {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f});
  scenekit::AddRigidbody(crate, 25, 0.05f, 0.05f);
  Breakable(crate, "Props/CrateBroken");
  write(kCrateTemplate, crate);
  SceneNode crateBroken("CrateBroken");
  for (int i = 0; i < 8; ++i) {
    // The index splits into a 2 by 2 by 2 grid: its lowest bit picks x, the next z, the highest y.
    // Board 5 lands at (0.2, 0.6, -0.2).
    const float x = (i % 2 == 0 ? -0.2f : 0.2f), y = (i / 4 == 0 ? 0.2f : 0.6f), z = ((i / 2) % 2 == 0 ? -0.2f : 0.2f);
    Piece(crateBroken, "Board" + std::to_string(i), {x, y, z}, {0.38f, 0.05f, 0.36f}, kCrateWood, 1.5f);
  }
  write("Props/CrateBroken", crateBroken);

  SceneNode barrel("Barrel");
  // The cylinder mesh is two units high, so a scale of 0.45 gives 0.9 m, matching the collider's
  // height.
  scenekit::AddMesh(barrel.Add("Mesh").At({0, 0.45f, 0}).Scaled({0.6f, 0.45f, 0.6f}), "Cylinder", kBarrelPaint);
  scenekit::AddBoxCollider(barrel, {0, 0.45f, 0}, {0.55f, 0.9f, 0.55f});
  scenekit::AddRigidbody(barrel, 30, 0.05f, 0.05f);
  Breakable(barrel, "Props/BarrelBroken");
  write(kBarrelTemplate, barrel);
  SceneNode barrelBroken("BarrelBroken");
  for (int i = 0; i < 6; ++i) {
    // Steps of 60 degrees in radians, so six staves close the ring; a different count needs a
    // different step.
    const float a = static_cast<float>(i) * 1.0472f;
    Piece(barrelBroken, "Stave" + std::to_string(i), {0.25f * std::cos(a), 0.45f, 0.25f * std::sin(a)},
          {0.25f, 0.8f, 0.04f}, kBarrelPaint, 3);
  }
  write("Props/BarrelBroken", barrelBroken);

  // A pane in a shop front: held in place, it shatters into shards.
  SceneNode glass("Glass");
  scenekit::AddMesh(glass.Add("Mesh").At({0, 1, 0}).Scaled({2, 2, 0.03f}), "Cube", kGlass, false);
  // No rigidbody is added, so the pane stays put. The collider is a little thicker than the glass,
  // 0.05 against 0.03.
  scenekit::AddBoxCollider(glass, {0, 1, 0}, {2, 2, 0.05f});
  Breakable(glass, "Props/GlassBroken");
  write(kGlassTemplate, glass);
  SceneNode glassBroken("GlassBroken");
  for (int i = 0; i < 12; ++i) {
    // Four columns by three rows spread over the 2 m pane. Shard 6 is in column 2, row 1, at x
    // 0.25 and y 1.0.
    const float x = -0.75f + 0.5f * static_cast<float>(i % 4), y = 0.35f + 0.65f * static_cast<float>(i / 4);
    Piece(glassBroken, "Shard" + std::to_string(i), {x, y, 0}, {0.4f, 0.5f, 0.02f}, kGlass, 0.4f);
  }
  write("Props/GlassBroken", glassBroken);

  // A loose box with a bull's-eye on each side: a bullet shoves it and leaves its hole.
  SceneNode target("TargetBox");
  scenekit::AddMesh(target.Add("Mesh").At({0, 0.35f, 0}).Scaled({0.7f, 0.7f, 0.7f}), "Cube", kTargetWhite);
  for (int side = 0; side < 4; ++side) {
    // Turning an empty node about the box's centre lets the four discs share one local position.
    // The disc lies 0.352 out, just past the box face at 0.35, so it is not hidden in it.
    SceneNode& face = target.Add("Eye" + std::to_string(side)).At({0, 0.35f, 0}).Rotated({0, 90.f * side, 0});
    scenekit::AddMesh(face.Add("Disc").At({0, 0, 0.352f}).Rotated({90, 0, 0}).Scaled({0.35f, 0.002f, 0.35f}), "Cylinder",
                      kTargetRed, false);
  }
  scenekit::AddBoxCollider(target, {0, 0.35f, 0}, {0.7f, 0.7f, 0.7f});
  scenekit::AddRigidbody(target, 6, 0.1f, 0.1f);
  write(kTargetBoxTemplate, target);

  // A board sliding between two posts 2.4 m apart; its feelers turn it back at each post.
  SceneNode moving("MovingTarget");
  for (float x : {-1.2f, 1.2f}) scenekit::AddBlock(moving, x < 0 ? "PostLeft" : "PostRight", {x, 1, 0}, {0.15f, 2, 0.15f}, kPost, true);
  // The board has its own node, so the movement component shifts it with its mesh, eye and
  // collider while the posts stand still.
  SceneNode& board = moving.Add("Board");
  scenekit::AddMesh(board.Add("Mesh").At({0, 1.1f, 0}).Scaled({0.6f, 0.8f, 0.05f}), "Cube", kTargetWhite);
  // The eye is only on the side facing -z, just in front of the board's surface at -0.025.
  scenekit::AddMesh(board.Add("Eye").At({0, 1.1f, -0.03f}).Rotated({90, 0, 0}).Scaled({0.3f, 0.002f, 0.3f}), "Cylinder",
                    kTargetRed, false);
  scenekit::AddBoxCollider(board, {0, 1.1f, 0}, {0.6f, 0.8f, 0.05f});
  scenekit::AddRigidbody(board, 5, 0, 0, true);
  board.Component("ShootTargetMovement")["Speed"] = 1.2f;
  write(kMovingTargetTemplate, moving);
  return ok;
}

// Fills the set under the same constants the meshes use. Glass alone takes a transparent shader
// and an alpha below 1.
void AddDestructibleMaterials(scenekit::MaterialSet& m) {
  m[kCrateWood] = {"Standard", {0.55f, 0.38f, 0.2f, 1}, {0, 0, 0, 1}, 0.15f, "", 1};
  m[kBarrelPaint] = {"Standard", {0.7f, 0.12f, 0.08f, 1}, {0, 0, 0, 1}, 0.45f, "", 1};
  m[kGlass] = {"Transparent/Diffuse", {0.6f, 0.8f, 0.9f, 0.35f}, {0, 0, 0, 1}, 0.9f, "", 1};
  m[kTargetWhite] = {"Standard", {0.92f, 0.92f, 0.9f, 1}, {0, 0, 0, 1}, 0.2f, "", 1};
  m[kTargetRed] = {"Standard", {0.85f, 0.1f, 0.1f, 1}, {0, 0, 0, 1}, 0.2f, "", 1};
  m[kPost] = {"Standard", {0.3f, 0.3f, 0.32f, 1}, {0, 0, 0, 1}, 0.3f, "", 1};
}

}  // namespace chargen
