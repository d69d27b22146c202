/*
 * Builds the armed policeman and the bullet he fires. The body comes first, because the pistol and
 * the hips reference are looked up among its bones; the muzzle, flash and health bar follow, and
 * Npc_PoliceMan is added last with references to them. The bullet is a separate template that he
 * names by kPoliceBulletTemplate.
 */
#include "tools/chargen/PolicemanTemplate.h"

#include "tools/chargen/Body.h"
#include "tools/chargen/CharacterTemplate.h"
#include "tools/chargen/HudKit.h"
#include "tools/chargen/PlayerTemplate.h"
#include "tools/chargen/Weapons.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

constexpr int kUniformLook = 5;        // navy shirt and trousers, a cap and gloves
constexpr int kPoliceIconKind = 2;     // the minimap's police mark
// Sets his health as well as the bar's maximum and starting value, so the bar begins full and
// matches him.
constexpr float kHealth = 40;

// A bar over his head, a world-space canvas 1 m wide. The pivot turns to face the player;
// the canvas inside is turned round so that its face, not its back, is toward him.
scenekit::SceneNode& HealthBar(scenekit::SceneNode& root) {
  scenekit::SceneNode& pivot = root.Add("HealthPivot").At({0, 2.15f, 0});
  pivot.Component("Npc_HealthLookAtCamera");
  // At a scale of 0.01 the canvas's 100 by 12 units come to 1 m by 0.12 m.
  scenekit::SceneNode& canvas = pivot.Add("HealthBar").OnLayer(kUiLayer).Rotated({0, 180, 0}).Scaled({0.01f, 0.01f, 0.01f});
  canvas.Component("Canvas") = {{"renderMode", 2}};
  canvas.Component("RectTransform") = {{"sizeDelta", Vec2(100, 12)}};
  Fill(canvas, {0.05f, 0.06f, 0.08f, 0.7f});
  scenekit::SceneNode& area = Stretched(canvas, "Fill Area");
  scenekit::SceneNode& fill = Stretched(area, "Fill");
  Fill(fill, {0.9f, 0.15f, 0.15f, 1});
  // The slider stretches the red fill to show the value; it is for display only and takes no
  // touches.
  canvas.Component("Slider") = {{"fillRect", scenekit::ObjectRef(fill)}, {"minValue", 0}, {"maxValue", kHealth},
                                {"value", kHealth}, {"interactable", false}};
  // Returns the canvas and not the pivot, as the slider that HealthSlider needs is on the canvas.
  return canvas;
}

nlohmann::json Clips(std::initializer_list<const char*> names) {
  nlohmann::json list = nlohmann::json::array();
  for (const char* n : names) list.push_back(scenekit::AssetRef(n));
  return list;
}

}  // namespace

void BuildPoliceman(scenekit::SceneNode& root) {
  // Must come before the Find calls below, which search the bones it adds.
  BuildCharacter(Looks()[kUniformLook], root);
  root.Tagged("Police");
  root.Component("CapsuleCollider") = {{"center", scenekit::ToJson(scenekit::Vec3{0, 0.9f, 0})}, {"radius", 0.3f}, {"height", 1.8f}};
  // Kinematic, so that the navigation agent moves him and physics pushes do not.
  root.Component("Rigidbody") = {{"mass", 80}, {"isKinematic", true}};
  // He halts 12 m short of his goal, which leaves him shooting from a distance and not walking
  // into the player.
  root.Component("NavMeshAgent") = {{"speed", 4.5f}, {"acceleration", 12}, {"stoppingDistance", 12}, {"radius", 0.35f},
                                    {"height", 1.8f}};
  root.Component("AudioSource") = {{"spatialBlend", 1}, {"playOnAwake", false}};
  root.Component("MinimapIcon") = {{"kind", kPoliceIconKind}, {"color", scenekit::ToJson(scenekit::Color{0.2f, 0.4f, 1, 1})}};

  scenekit::SceneNode* hand = root.Find("Hips/Spine/Chest/UpperChest/RightShoulder/RightUpperArm/RightLowerArm/RightHand");
  // If the skeleton has no bone at that path, the pistol hangs from the root instead. It is only a
  // shape: shots start at ShootPos, so the fallback does not change his aim.
  scenekit::SceneNode& holder = hand != nullptr ? *hand : root;
  scenekit::SceneNode& gun = holder.Add("Pistol").At({0, -0.08f, 0.05f});
  scenekit::SceneNode& barrel = gun.Add("Barrel").At({0, 0, 0.08f}).Scaled({0.04f, 0.05f, 0.2f});
  scenekit::AddMesh(barrel, "Cube", kPhoneMaterial, false);
  scenekit::SceneNode& grip = gun.Add("Grip").At({0, -0.06f, 0}).Scaled({0.035f, 0.1f, 0.05f});
  scenekit::AddMesh(grip, "Cube", kPhoneMaterial, false);
  // The muzzle sits ahead of his chest so that the spread of his shots starts clear of him.
  scenekit::SceneNode& muzzle = root.Add("ShootPos").At({0.15f, 1.35f, 0.9f});
  scenekit::SceneNode& flash = muzzle.Add("MuzzleFlash");
  auto& p = flash.Component("ParticleSystem");
  // One burst of 0.05 s, with particles that live as long. It neither loops nor plays on waking,
  // so nothing shows until a shot plays it.
  p["duration"] = 0.05f;
  p["loop"] = false;
  p["playOnAwake"] = false;
  p["startSpeed"] = 0.5f;
  p["startSize"] = 0.25f;
  p["startLifetime"] = 0.05f;
  p["startColor"] = scenekit::ToJson(scenekit::Color{1, 0.8f, 0.3f, 1});

  // Built before Npc_PoliceMan, which takes a reference to it.
  scenekit::SceneNode& health = HealthBar(root);
  root.Component("Npc_Human_Action");
  root.Component("Npc_Human_Shooting");
  root.Component("Npc_PoliceMan") = {{"Health", kHealth},
                                     {"DecraseHealth", 5},
                                     {"DistanceToGone", 150},
                                     {"TimeBurestShoot", 1},
                                     {"TimeToReload", 2.5f},
                                     {"Agent", scenekit::ObjectRef(root)},
                                     {"Hips", scenekit::ObjectRef(*root.Find("Hips"))},
                                     {"FlashGun", scenekit::ObjectRef(flash)},
                                     {"Npc_Bullet", {{"template", kPoliceBulletTemplate}}},
                                     {"ShootPos", scenekit::ObjectRef(muzzle)},
                                     {"HealthSlider", scenekit::ObjectRef(health)},
                                     {"GunShot", scenekit::AssetRef("shot_pistol")},
                                     {"ScreamSoundsMan", Clips({"scream_man_1", "scream_man_2"})}};
}

void BuildPoliceBullet(scenekit::SceneNode& root) {
  // On the bullet layer with the player's bullets, so shots pass each other.
  root.Tagged("Bullet").OnLayer(kBulletLayer);
  root.Component("SphereCollider") = {{"radius", 0.04f}};
  // Without gravity the bullet flies straight, and at 0.01 its mass gives little push to what it
  // hits.
  root.Component("Rigidbody") = {{"mass", 0.01f}, {"useGravity", false}, {"collisionDetectionMode", 1}};
  root.Component("Npc_Bullet") = {{"DecraseHealth", 4}};
  // Drawn four times as long as it is wide, along its z axis, while the collider stays a small
  // round ball.
  scenekit::SceneNode& slug = root.Add("Slug").Scaled({0.03f, 0.03f, 0.12f});
  scenekit::AddMesh(slug, "Sphere", kPhoneMaterial, false);
}

}  // namespace chargen
