/*
 * Writes what the tank's gun fires and what it hits: the smoke, fire, shell and brick materials,
 * the effect templates, the shell, a wall of bricks, and the asset that ties a kind of ammunition
 * together. Templates refer to one another by name through shared constants, so the shell and the
 * asset name the same explosion. Materials go out first and the ammunition asset last, only if
 * every template before it was written.
 */
#include "tools/blastgen/TankAmmunition.h"

#include "tools/scenekit/Components.h"
#include "tools/scenekit/DataWriter.h"

namespace blastgen {
namespace {

using nlohmann::json;
using scenekit::SceneNode;

constexpr const char* kFireSmoke = "Tank/FireSmoke";
constexpr const char* kGroundSmoke = "Tank/GroundSmoke";
constexpr const char* kFlame = "Materials/Tank/BlastFlame";
constexpr const char* kSmoke = "Materials/Tank/Smoke";
constexpr const char* kShellBrass = "Materials/Tank/Shell";
constexpr const char* kBrick = "Materials/Tank/Brick";
constexpr int kFragmentLayer = 11;

json TemplateRef(const std::string& name) { return {{"template", name}}; }

// Sets up one short puff of particles on the node. A negative `gravity` lets them rise, as the
// smoke does.
void Burst(SceneNode& node, const char* material, int count, float speed, float size, float life, float spread,
           float gravity) {
  auto& p = node.Component("ParticleSystem");
  p["materials"] = json::array({scenekit::AssetRef(material)});
  p["duration"] = 0.1f;
  p["loop"] = false;
  p["startSpeed"] = speed;
  p["startSize"] = size;
  p["startLifetime"] = life;
  p["gravityModifier"] = gravity;
  p["shapeAngle"] = spread;
  p["maxParticles"] = count;
  // At ten times `count` a second, the 0.1 s of emission gives `count` particles: 120 means 1200 a
  // second for a tenth of a second.
  p["emission"] = {{"rateOverTime", count * 10}};
  p["simulationSpace"] = 1;
}

}  // namespace

bool WriteTankAmmunition(const std::filesystem::path& root, std::string& error) {
  scenekit::MaterialSet materials;
  materials[kFlame] = {"Particles/Additive", {1, 0.55f, 0.15f, 1}, {1, 0.55f, 0.15f, 1}, 0, "", 1};
  materials[kSmoke] = {"Particles/Alpha Blended", {0.35f, 0.33f, 0.3f, 0.6f}, {0, 0, 0, 1}, 0, "", 1};
  materials[kShellBrass] = {"Standard", {0.7f, 0.55f, 0.25f, 1}, {0, 0, 0, 1}, 0.7f, "", 1};
  materials[kBrick] = {"Standard", {0.6f, 0.3f, 0.22f, 1}, {0, 0, 0, 1}, 0.1f, "", 1};
  if (!scenekit::WriteMaterials(root, materials, error)) return false;
  bool ok = true;
  const auto write = [&](const std::string& name, const SceneNode& node) {
    // After one failure the later writes are skipped, so `error` keeps the message of the first.
    ok = ok && scenekit::WriteTemplate(root, name, node, error);
  };

  // The blast: a ball of fire, a ring of smoke, a flash of light and the boom, gone in 4 s.
  SceneNode blast("ShellExplosion");
  Burst(blast, kFlame, 120, 12, 2.2f, 0.9f, 80, 0.2f);
  // The smoke sits on a child node, which gives it a particle system of its own beside the fire's.
  Burst(blast.Add("Smoke"), kSmoke, 60, 5, 3.5f, 2.5f, 85, -0.05f);
  scenekit::AddLight(blast, scenekit::LightKind::Point, {1, 0.6f, 0.2f, 1}, 10, 25);
  blast.Component("AudioSource") = {{"clip", scenekit::AssetRef("explosion")},
                                    {"playOnAwake", true},
                                    {"spatialBlend", 1},
                                    {"minDistance", 30},
                                    {"maxDistance", 500}};
  // Must outlast the slowest particles: smoke let out at 0.1 s lives another 2.5 s, so the last is
  // gone by 2.6 s.
  blast.Component("TankParticleDestroyer")["TimerAfterDestroy"] = 4;
  write(kShellExplosionTemplate, blast);

  SceneNode fireSmoke("FireSmoke");
  Burst(fireSmoke, kSmoke, 40, 6, 1.2f, 1.5f, 20, -0.05f);
  Burst(fireSmoke.Add("Flash"), kFlame, 20, 8, 0.8f, 0.15f, 15, 0);
  // The smoke here is gone after 0.1 + 1.5 = 1.6 s, well within the 3 s.
  fireSmoke.Component("TankParticleDestroyer")["TimerAfterDestroy"] = 3;
  write(kFireSmoke, fireSmoke);

  SceneNode groundSmoke("GroundSmoke");
  Burst(groundSmoke, kSmoke, 60, 4, 2.5f, 2, 90, 0);
  groundSmoke.Component("TankParticleDestroyer")["TimerAfterDestroy"] = 3;
  write(kGroundSmoke, groundSmoke);

  // The shell: 20 kg, explodes on its first contact or after 5 s.
  SceneNode shell("Shell");
  // The quarter turn round x lays the cylinder's stretched y axis along the shell's z. It is made
  // on a child, so the shell's own node keeps its axes and scale.
  scenekit::AddMesh(shell.Add("Body").Rotated({90, 0, 0}).Scaled({0.12f, 0.25f, 0.12f}), "Cylinder", kShellBrass, false);
  shell.Component("SphereCollider")["radius"] = 0.08f;
  scenekit::AddRigidbody(shell, 20, 0, 0.05f);
  shell.Component("Tormund_Projectile") = {{"explosionTemplate", TemplateRef(kShellExplosionTemplate)},
                                           {"lifeTimeOfTheBullet", 5}};
  write(kShellTemplate, shell);

  // A wall of loose bricks held in place until a blast or a blow sets them free.
  SceneNode wall("FragmentWall");
  constexpr float kBrickWidth = 0.66f, kBrickHeight = 0.4f, kBrickDepth = 0.4f;
  for (int row = 0; row < kFragmentWallRows; ++row) {
    for (int column = 0; column < kFragmentWallColumns; ++column) {
      // Centres the row on the wall's origin. With five columns, say, the first brick would stand
      // at (0 - 2) * 0.66 = -1.32 and the last at 1.32.
      const float x = (static_cast<float>(column) - (kFragmentWallColumns - 1) * 0.5f) * kBrickWidth;
      SceneNode& brick = wall.Add("Brick" + std::to_string(row * kFragmentWallColumns + column))
                             .At({x, (static_cast<float>(row) + 0.5f) * kBrickHeight, 0})
                             .OnLayer(kFragmentLayer);
      scenekit::AddMesh(brick.Add("Mesh").Scaled({kBrickWidth - 0.02f, kBrickHeight - 0.02f, kBrickDepth}), "Cube", kBrick);
      // The 2 cm taken off width and height leaves a gap between neighbours, so the boxes do not
      // touch when they are set free. The collider is on the brick's unscaled node and needs the
      // full measures, while the mesh gets them as its child's scale.
      scenekit::AddBoxCollider(brick, {}, {kBrickWidth - 0.02f, kBrickHeight - 0.02f, kBrickDepth});
      scenekit::AddRigidbody(brick, 25, 0.05f, 0.1f, true);
      brick.Component("Tormund_Fragments");
    }
  }
  write(kFragmentWallTemplate, wall);

  // The one kind of ammunition, holding references by name to the templates written above;
  // renaming one through its constant keeps both ends in step.
  const json kind = {{"projectile", TemplateRef(kShellTemplate)},
                     {"reloadTime", 3},
                     {"velocity", 250},
                     {"recoilForce", 50000},
                     {"explosionTemplate", TemplateRef(kShellExplosionTemplate)},
                     {"fireSoundClip", scenekit::AssetRef("tank_fire")},
                     {"groundSmoke", TemplateRef(kGroundSmoke)},
                     {"fireSmoke", TemplateRef(kFireSmoke)}};
  const json asset = {{"type", "Tormund_Ammunation"}, {"fields", {{"ammunations", json::array({kind})}}}};
  // With a failed template the asset is not written, so it never names one that this run could not
  // write.
  return ok && scenekit::WriteJson(root / "resources" / "Tormund Assets" / "Tormund_Ammunation.json", asset, error);
}

}  // namespace blastgen
