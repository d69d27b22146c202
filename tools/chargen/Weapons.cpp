/*
 * Turns one table of weapon specs into the weapons in the player's hands, the pickup templates and
 * the icons, so a change to a row reaches all three. BuildHandWeapons hangs the weapons on a
 * player node; WriteWeaponTemplates writes the pickups along with bullets, effects, sprites and
 * the ammo box; AddWeaponMaterials defines the materials that both refer to by path. A weapon's
 * row number is its WeaponSwitchID in the hand and in the pickup alike, so reordering rows changes
 * the ids in both outputs, which must then be regenerated together.
 */
#include "tools/chargen/Weapons.h"

#include <cmath>

#include "tools/chargen/WeaponIcons.h"
#include "tools/scenekit/Components.h"
#include "tools/scenekit/DataWriter.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::SceneNode;
using scenekit::Vec3;

// Paths only: the look behind each one is set in AddWeaponMaterials, and a new constant needs an
// entry there too.
constexpr const char* kMetal = "Materials/Weapons/Metal";
constexpr const char* kWood = "Materials/Weapons/Wood";
constexpr const char* kOlive = "Materials/Weapons/Olive";
constexpr const char* kBrass = "Materials/Weapons/Brass";
constexpr const char* kFlash = "Materials/Weapons/Flash";
constexpr const char* kSpark = "Materials/Weapons/Spark";
constexpr const char* kHole = "Materials/Weapons/Hole";
constexpr const char* kRocket = "Materials/Weapons/Rocket";
constexpr const char* kAmmo = "Materials/Weapons/AmmoBox";

// Each name is used twice, for writing the template and for referring to it from another
// component, so the constant keeps the two in step.
constexpr const char* kBullet = "Weapons/Bullet";
constexpr const char* kRocketBullet = "Weapons/RPGBullet";
constexpr const char* kMuzzleFlash = "Weapons/MuzzleFlash";
constexpr const char* kCasing = "Weapons/BulletCasing";
constexpr const char* kImpact = "Weapons/BulletImpact";
constexpr const char* kBulletHole = "Weapons/BulletHole";
constexpr const char* kExplosion = "Weapons/Explosion";

// These values go into the weapon data as plain integers, so renumbering them changes the meaning
// of data already written.
enum FireMode { kAuto = 0, kSemiAuto = 1, kBoltAction = 2, kShotgun = 3 };
enum AimMode { kAimNone = 0, kCameraApproach = 1, kScope = 2 };
// Hand slots of the weapon pivot: one-handed, shouldered, carried at the hip.
enum Slot { kPistolSlot = 0, kRifleSlot = 1, kHeavySlot = 2 };

// A box in the weapon's own space, with z forward and y up. The name is more than a label: "Slide"
// and "Cartridge" are looked up later to wire moving or vanishing parts.
struct Block {
  const char* name;
  Vec3 center, size;
  const char* material;
};

// Rows are filled by position, so a field added or moved here must be added or moved in every row
// of Specs().
struct WeaponSpec {
  const char* name;
  int slot;
  int fireMode, aimMode;
  // The reserve reaches the pickup; the weapon in the hand starts with none.
  int magazine, reserve;
  float fireRate, precision, loss;
  float recoil, recoilTwist;
  const char* bullet;
  const char* sound;
  // Written as CameraFOV for all weapons, not just the one with a scope.
  float scopeFov;
  Vec3 muzzle;
  Vec3 leftHand;  // zero: one-handed
  std::vector<Block> blocks;
  // Has to equal a block's name exactly; without a match the weapon simply gets no GunSlider.
  const char* slide;  // the block that kicks back, or none
};

// Built on the first call and kept for the whole run, so references to its rows stay valid. Rows
// follow kWeaponNames, and the row index serves as the weapon's id.
const std::vector<WeaponSpec>& Specs() {
  static const std::vector<WeaponSpec> specs = {
      {kWeaponNames[0], kPistolSlot, kSemiAuto, kCameraApproach, 12, 48, 0.25f, 2, 0.03f, 0.04f, 8, kBullet, "shot_pistol", 45,
       {0, 0.03f, 0.17f}, {},
       {{"Grip", {0, -0.05f, 0}, {0.03f, 0.1f, 0.045f}, kMetal}, {"Slide", {0, 0.025f, 0.05f}, {0.035f, 0.04f, 0.2f}, kMetal}},
       "Slide"},
      {kWeaponNames[1], kPistolSlot, kSemiAuto, kCameraApproach, 6, 30, 0.5f, 1.5f, 0.06f, 0.08f, 14, kBullet, "shot_revolver", 40,
       {0, 0.03f, 0.25f}, {},
       {{"Grip", {0, -0.05f, -0.01f}, {0.03f, 0.1f, 0.045f}, kWood},
        {"Cylinder", {0, 0.025f, 0.05f}, {0.05f, 0.05f, 0.06f}, kMetal},
        {"Barrel", {0, 0.03f, 0.15f}, {0.025f, 0.025f, 0.18f}, kMetal}},
       nullptr},
      {kWeaponNames[2], kRifleSlot, kAuto, kCameraApproach, 30, 120, 0.1f, 1.5f, 0.02f, 0.05f, 6, kBullet, "shot_rifle", 35,
       {0, 0.04f, 0.52f}, {-0.01f, 0.0f, 0.26f},
       {{"Body", {0, 0.03f, 0.12f}, {0.05f, 0.08f, 0.4f}, kOlive},
        {"Barrel", {0, 0.04f, 0.42f}, {0.025f, 0.025f, 0.22f}, kMetal},
        {"Stock", {0, 0.0f, -0.16f}, {0.04f, 0.1f, 0.2f}, kOlive},
        {"Magazine", {0, -0.06f, 0.15f}, {0.03f, 0.12f, 0.05f}, kMetal},
        {"Slide", {0.03f, 0.05f, 0.08f}, {0.01f, 0.015f, 0.05f}, kMetal}},
       "Slide"},
      {kWeaponNames[3], kRifleSlot, kShotgun, kAimNone, 8, 32, 0.8f, 1, 0.05f, 0.12f, 18, kBullet, "shot_shotgun", 60,
       {0, 0.04f, 0.6f}, {-0.01f, 0.0f, 0.3f},
       {{"Body", {0, 0.03f, 0.1f}, {0.05f, 0.07f, 0.3f}, kMetal},
        {"Barrel", {0, 0.045f, 0.42f}, {0.035f, 0.035f, 0.36f}, kMetal},
        {"Pump", {0, 0.0f, 0.3f}, {0.05f, 0.04f, 0.14f}, kWood},
        {"Stock", {0, -0.01f, -0.16f}, {0.04f, 0.1f, 0.22f}, kWood}},
       nullptr},
      {kWeaponNames[4], kRifleSlot, kBoltAction, kScope, 5, 25, 1.2f, 3, 0.01f, 0.1f, 10, kBullet, "shot_sniper", 15,
       {0, 0.04f, 0.72f}, {-0.01f, 0.0f, 0.3f},
       {{"Body", {0, 0.03f, 0.12f}, {0.05f, 0.07f, 0.42f}, kWood},
        {"Barrel", {0, 0.04f, 0.52f}, {0.022f, 0.022f, 0.4f}, kMetal},
        {"Scope", {0, 0.1f, 0.12f}, {0.04f, 0.04f, 0.22f}, kMetal},
        {"Stock", {0, 0.0f, -0.18f}, {0.045f, 0.11f, 0.22f}, kWood},
        {"Bolt", {0.035f, 0.05f, 0.02f}, {0.02f, 0.02f, 0.04f}, kMetal}},
       nullptr},
      {kWeaponNames[5], kHeavySlot, kAuto, kAimNone, 100, 400, 0.05f, 1, 0.015f, 0.02f, 3, kBullet, "shot_minigun", 60,
       {0, 0.0f, 0.65f}, {-0.05f, 0.1f, 0.05f},
       {{"Housing", {0, 0.0f, 0.0f}, {0.16f, 0.16f, 0.3f}, kMetal}, {"Handle", {0, 0.12f, 0.02f}, {0.03f, 0.08f, 0.14f}, kMetal}},
       nullptr},
      {kWeaponNames[6], kHeavySlot, kSemiAuto, kCameraApproach, 1, 6, 1.5f, 1, 0.01f, 0.15f, 4, kRocketBullet,
       "shot_rocket", 40, {0, 0.1f, 0.6f}, {-0.04f, 0.05f, 0.2f},
       {{"Tube", {0, 0.1f, 0.15f}, {0.11f, 0.11f, 0.9f}, kOlive},
        {"Grip", {0, 0.0f, 0.0f}, {0.03f, 0.1f, 0.045f}, kMetal},
        {"Cartridge", {0, 0.1f, 0.62f}, {0.07f, 0.07f, 0.08f}, kRocket}},
       nullptr},
  };
  return specs;
}

json TemplateRef(const std::string& name) { return {{"template", name}}; }

// The blocks of a weapon, without colliders; returns the slide, if any.
SceneNode* Model(SceneNode& weapon, const WeaponSpec& spec) {
  SceneNode* slide = nullptr;
  for (const Block& b : spec.blocks) {
    SceneNode& n = scenekit::AddBlock(weapon, b.name, b.center, b.size, b.material, false);
    // Compared as text, since equal C strings need not share an address. The pointer is used after
    // the caller has added more children, so it relies on Add leaving earlier nodes where they
    // are.
    if (spec.slide != nullptr && std::string(spec.slide) == b.name) slide = &n;
  }
  // The minigun's barrels are not in its block list because they need a common parent that can
  // turn as one. Whatever reads just the blocks, as the icons do, has to add them itself.
  if (std::string(spec.name) == "Minigun") {
    // Six barrels round an axis along the gun, spun by MiniGunBarrel.
    SceneNode& barrel = weapon.Add("Barrel").At({0, 0, 0.38f}).Rotated({-90, 0, 0});
    for (int i = 0; i < 6; ++i) {
      // 1.0472 is 60 degrees in radians, so six steps close the circle. The ring lies in the
      // parent's x-z plane, and the parent's quarter turn about x points the barrels along the
      // gun.
      const float a = static_cast<float>(i) * 1.0472f;
      scenekit::AddMesh(barrel.Add("Barrel" + std::to_string(i))
                            .At({0.04f * std::cos(a), 0, 0.04f * std::sin(a)})
                            .Scaled({0.022f, 0.25f, 0.022f}),
                        "Cylinder", kMetal, false);
    }
  }
  return slide;
}

// The data that a weapon in the hand and its pickup have in common. The magazine size is written
// twice, as capacity and as current load, so a weapon starts full: the pistol has 12 of 12 loaded
// and 48 in reserve. HandWeapon then overrides the reserve.
json WeaponFields(const WeaponSpec& spec, int id) {
  json fields = {{"WeaponName", spec.name},
          {"WeaponSwitchID", id},
          {"WeaponPositionID", spec.slot},
          {"BulletsPerMagazine", spec.magazine},
          {"BulletsAmounts", spec.magazine},
          {"TotalBullets", spec.reserve},
          {"Fire_Rate", spec.fireRate},
          {"Precision", spec.precision},
          {"LossOfAccuracyPerShot", spec.loss},
          {"FireMode", spec.fireMode},
          {"AimMode", spec.aimMode},
          {"CameraFOV", spec.scopeFov},
          {"RecoilForce", spec.recoil},
          {"RecoilForceRotation", spec.recoilTwist},
          {"SliderMovementOffset", 0.03f},
          // Over the right shoulder, clear of the hands and the model.
          {"CameraAimingPosition", scenekit::ToJson(Vec3{0.3f, 0.3f, -0.8f})}};
  if (spec.aimMode == kScope) {
    // On the scope's line, ahead of the muzzle: the zoomed view shows neither the weapon nor
    // the hands.
    fields["CameraAimingPosition"] = scenekit::ToJson(Vec3{0, 0.1f, 0.85f});
    // The same sprite name under which WriteWeaponTemplates saves the scope picture.
    fields["ScopeTexture"] = scenekit::AssetRef(kScopeSprite);
  }
  return fields;
}

// Adds one weapon under its slot and appends its reference to `list`. Calls must come in table
// order, so that the position in the list equals `id`.
void HandWeapon(SceneNode& slot, const WeaponSpec& spec, int id, json& list) {
  SceneNode& weapon = slot.Add(spec.name);
  // The model comes first: the searches for "Cartridge" and "Barrel" further down look among the
  // nodes it adds.
  SceneNode* slide = Model(weapon, spec);
  SceneNode& muzzle = weapon.Add("Muzzle").At(spec.muzzle);
  json fields = WeaponFields(spec, id);
  fields["TotalBullets"] = 0;  // locked, loaded, no spare cartridges: a pickup brings those
  fields["Shoot_Position"] = scenekit::ObjectRef(muzzle);
  fields["BulletTemplate"] = TemplateRef(spec.bullet);
  fields["MuzzleFlashTemplate"] = TemplateRef(kMuzzleFlash);
  // Two weapons throw no casing: the shotgun is ruled out by its fire mode, although it fires the
  // common bullet, and the rocket launcher by its bullet.
  if (spec.fireMode != kShotgun && std::string(spec.bullet) == kBullet) fields["BulletCasingTemplate"] = TemplateRef(kCasing);
  fields["ShootAudio"] = scenekit::AssetRef(spec.sound);
  fields["ReloadAudio"] = scenekit::AssetRef(spec.fireMode == kBoltAction ? "bolt_pull" : "reload");
  if (slide != nullptr) fields["GunSlider"] = scenekit::ObjectRef(*slide);
  // An all-zero grip marks a one-handed weapon, as in the pistol and revolver rows, which then get
  // no left-hand target. A real grip therefore cannot sit exactly at the weapon's origin.
  if (spec.leftHand.x != 0 || spec.leftHand.y != 0 || spec.leftHand.z != 0)
    fields["IK_Position_LeftHand"] = scenekit::ObjectRef(weapon.Add("LeftHandGrip").At(spec.leftHand));
  // Of the rows in the table, only the rocket launcher has a block of this name, the rocket's tip
  // seen in the tube.
  if (SceneNode* cartridge = weapon.Find("Cartridge")) fields["BulletGoneWhenReload"] = scenekit::ObjectRef(*cartridge);
  weapon.Component("Weapon") = fields;
  weapon.Component("AudioSource") = {{"playOnAwake", false}, {"spatialBlend", 0}};
  // The name check is needed because several other weapons have a plain block called "Barrel",
  // which must not spin.
  if (SceneNode* barrel = weapon.Find("Barrel"); barrel != nullptr && std::string(spec.name) == "Minigun")
    barrel->Component("MiniGunBarrel") = {{"minigun", scenekit::ObjectRef(weapon)}, {"Audio", scenekit::ObjectRef(weapon)}};
  list.push_back(scenekit::ObjectRef(weapon));
}

// Puts a trigger sphere on the hand bone and points it back at the player. A skeleton without a
// bone at this path gets no fist, and no error is reported.
void FistTrigger(SceneNode& player, const std::string& handPath) {
  SceneNode* hand = player.Find(handPath);
  if (hand == nullptr) return;
  SceneNode& fist = hand->Add("Fist").OnLayer(2);
  // As a trigger the sphere reports overlaps without pushing anything, so a moving hand does not
  // shove bodies about.
  fist.Component("SphereCollider") = {{"radius", 0.09f}, {"isTrigger", true}};
  fist.Component("FistTrigger")["Controller"] = scenekit::ObjectRef(player);
}

// A small body flying along its forward, on the bullet layer, tagged so that bullets pass
// each other.
void BulletBody(SceneNode& bullet, float radius, float mass) {
  bullet.Tagged("Bullet").OnLayer(kBulletLayer);
  bullet.Component("SphereCollider") = {{"radius", radius}};
  // Gravity is off so that the shot keeps a straight line.
  bullet.Component("Rigidbody") = {{"mass", mass}, {"useGravity", false}, {"collisionDetectionMode", 1}};
}

// One short burst: the rate is chosen so that `count` particles come out within the 0.05 second
// duration. For the bullet impact, 14 / 0.05 = 280 a second for 0.05 seconds gives 14, which is
// also the cap. A changed duration must be changed in the rate as well.
void BurstParticles(SceneNode& node, const char* material, int count, float speed, float size, float life,
                    const scenekit::Color& color) {
  auto& p = node.Component("ParticleSystem");
  p["materials"] = json::array({scenekit::AssetRef(material)});
  p["duration"] = 0.05f;
  p["loop"] = false;
  p["startSpeed"] = speed;
  p["startSize"] = size;
  p["startLifetime"] = life;
  p["startColor"] = scenekit::ToJson(color);
  p["gravityModifier"] = 0.5f;
  p["shapeAngle"] = 35;
  p["maxParticles"] = count;
  p["emission"] = {{"rateOverTime", static_cast<float>(count) / 0.05f}};
  p["simulationSpace"] = 1;
}

}  // namespace

// Adds the weapon pivot with its three slots, hangs every weapon of the table in its slot, and
// gives the player's controller the pivot and the list. The fists come last and depend on the
// skeleton already being under `player`.
void BuildHandWeapons(SceneNode& player) {
  SceneNode& pivot = player.Add("PivotWeapons").At({0, 1.36f, 0});
  // Both arrays are indexed by Slot, so their order must follow that enum: slot 1 is the rifle's.
  const Vec3 slots[] = {{0.1f, 0.02f, 0.42f}, {0.12f, -0.03f, 0.25f}, {0.2f, -0.22f, 0.2f}};
  const char* slotNames[] = {"Pistol Slot", "Rifle Slot", "Heavy Slot"};
  json names = json::array(), transforms = json::array(), ids = json::array();
  // Keeps pointers to the slot nodes while their siblings are still being added, so those nodes
  // must not move in memory.
  std::vector<SceneNode*> slotNodes;
  for (int i = 0; i < 3; ++i) {
    SceneNode& s = pivot.Add(slotNames[i]).At(slots[i]);
    slotNodes.push_back(&s);
    names.push_back(slotNames[i]);
    transforms.push_back(scenekit::ObjectRef(s));
    ids.push_back(i);
  }
  pivot.Component("WeaponAimRotationCenter") = {
      {"WeaponPositionsLengh", 3}, {"WeaponPositionName", names}, {"WeaponPositionTransform", transforms}, {"ID", ids}};
  json list = json::array();
  // The loop index becomes the weapon's id and also its place in `list`; a skipped row would pull
  // the two apart.
  for (size_t i = 0; i < Specs().size(); ++i)
    HandWeapon(*slotNodes[static_cast<size_t>(Specs()[i].slot)], Specs()[i], static_cast<int>(i), list);
  auto& controller = player.Component("ThirdPersonController");
  controller["PivotWeapons"] = scenekit::ObjectRef(pivot);
  controller["Weapons"] = list;
  // The path has to match the skeleton's bone names step by step, or FistTrigger finds no hand.
  const std::string arm = "Hips/Spine/Chest/UpperChest/";
  FistTrigger(player, arm + "LeftShoulder/LeftUpperArm/LeftLowerArm/LeftHand");
  FistTrigger(player, arm + "RightShoulder/RightUpperArm/RightLowerArm/RightHand");
}

// Writes every template and sprite of the weapons below `root`. The result is true only if all of
// the writes succeeded.
bool WriteWeaponTemplates(const std::filesystem::path& root, std::string& error) {
  bool ok = true;
  const auto write = [&](const std::string& name, const SceneNode& node) {
    // After the first failure `ok` stays false and later writes are skipped, so `error` keeps the
    // message of the write that failed.
    ok = ok && scenekit::WriteTemplate(root, name, node, error);
  };

  SceneNode impact("BulletImpact");
  BurstParticles(impact, kSpark, 14, 3, 0.04f, 0.35f, {1, 0.8f, 0.4f, 1});
  write(kImpact, impact);

  SceneNode hole("BulletHole");
  // A cylinder flattened to 0.002 serves as the hole's disc, without a collider so that nothing
  // can bump into it.
  scenekit::AddMesh(hole.Add("Decal").Scaled({0.06f, 0.002f, 0.06f}), "Cylinder", kHole, false);
  write(kBulletHole, hole);

  SceneNode explosion("Explosion");
  BurstParticles(explosion, kFlash, 60, 8, 0.6f, 0.8f, {1, 0.55f, 0.15f, 1});
  scenekit::AddLight(explosion, scenekit::LightKind::Point, {1, 0.6f, 0.2f, 1}, 6, 12);
  // Plays as soon as the explosion appears, so whatever spawns it has no sound to start.
  explosion.Component("AudioSource") = {{"clip", scenekit::AssetRef("explosion")}, {"playOnAwake", true}, {"spatialBlend", 1}};
  write(kExplosion, explosion);

  SceneNode bullet("Bullet");
  BulletBody(bullet, 0.02f, 0.05f);
  // Stretched along z, the direction of flight, to read as a streak.
  scenekit::AddMesh(bullet.Add("Tracer").Scaled({0.015f, 0.015f, 0.3f}), "Cube", kFlash, false);
  bullet.Component("Bullet") = {{"BulletVelocity", 300},
                                {"MovementType", 1},
                                {"DestroyBulletParticle", TemplateRef(kImpact)},
                                {"BulletHole", TemplateRef(kBulletHole)}};
  write(kBullet, bullet);

  SceneNode rocket("RPGBullet");
  BulletBody(rocket, 0.06f, 2);
  // The quarter turn about x lays the upright cylinder along the line of flight.
  scenekit::AddMesh(rocket.Add("Body").Scaled({0.07f, 0.2f, 0.07f}).Rotated({90, 0, 0}), "Cylinder", kRocket, false);
  // Sits behind the body and is turned half round, so its particles leave backwards.
  BurstParticles(rocket.Add("Exhaust").At({0, 0, -0.25f}).Rotated({0, 180, 0}), kFlash, 40, 2, 0.15f, 0.3f,
                 {1, 0.7f, 0.3f, 1});
  // In place of the spark impact the rocket names the explosion, and it has no BulletHole entry,
  // so it names no mark to leave.
  rocket.Component("Bullet") = {{"BulletVelocity", 60}, {"MovementType", 1}, {"DestroyBulletParticle", TemplateRef(kExplosion)}};
  write(kRocketBullet, rocket);

  SceneNode flash("MuzzleFlash");
  scenekit::AddMesh(flash.Add("Core").At({0, 0, 0.06f}).Scaled({0.09f, 0.09f, 0.16f}), "Sphere", kFlash, false);
  scenekit::AddMesh(flash.Add("Cross").At({0, 0, 0.04f}).Scaled({0.2f, 0.03f, 0.03f}), "Cube", kFlash, false);
  scenekit::AddLight(flash, scenekit::LightKind::Point, {1, 0.8f, 0.4f, 1}, 3, 5);
  // The flash is switched off after 0.05 seconds, light included, which limits it to a blink.
  flash.Component("AutoDisable")["SecondsToDisable"] = 0.05f;
  write(kMuzzleFlash, flash);

  SceneNode casing("BulletCasing");
  scenekit::AddMesh(casing.Add("Shell").Scaled({0.012f, 0.02f, 0.012f}), "Cylinder", kBrass, false);
  casing.Component("CapsuleCollider") = {{"radius", 0.006f}, {"height", 0.04f}};
  casing.Component("Rigidbody") = {{"mass", 0.01f}};
  // The push goes equally to the side and up, with a random spin so that casings do not all tumble
  // alike.
  casing.Component("AddForceAndAngularVelocity") = {{"Force", scenekit::ToJson(Vec3{1.5f, 1.5f, 0})},
                                                    {"GenerateRandomAngularVelocity", true},
                                                    {"RandomAngularVelocityRange", 20}};
  casing.OnLayer(kBulletLayer);
  write(kCasing, casing);

  for (size_t i = 0; i < Specs().size(); ++i) {
    const WeaponSpec& spec = Specs()[i];
    SceneNode pickup(spec.name);
    pickup.OnLayer(kWeaponLayer);
    // The enlargement applies to the model alone. The trigger and the Weapon data sit on the
    // unscaled root, so the box below keeps the size given.
    SceneNode& model = pickup.Add("Model").Scaled({1.6f, 1.6f, 1.6f});
    Model(model, spec);
    scenekit::AddBoxCollider(pickup, {0, 0, 0.1f}, {0.6f, 0.8f, 1.2f}, true);
    // Here the reserve from the table stays in: a rifle pickup holds 30 loaded and 120 spare
    // cartridges, while the rifle in the hand starts with no spares.
    pickup.Component("Weapon") = WeaponFields(spec, static_cast<int>(i));
    pickup.Component("QuennetTPSAutoRotator") = {{"Speed", 1}, {"RotateAxis", scenekit::ToJson(Vec3{0, 60, 0})}};
    write(WeaponPickupTemplate(i), pickup);
  }

  // Icons: each weapon from its right side (its forward to the right), the fist and a
  // cartridge.
  const auto icon = [&](const std::string& name, const std::vector<IconRect>& rects) {
    ok = ok && WriteIcon(root / "sprites" / (WeaponIconSprite(name) + ".png"), rects, error);
  };
  // Seen from the side, the gun's z becomes the picture's x and its y stays y; the width is
  // dropped. The pistol's slide, centred at z 0.05 and 0.2 long, runs from -0.05 to 0.15.
  for (const WeaponSpec& spec : Specs()) {
    std::vector<IconRect> rects;
    for (const Block& b : spec.blocks)
      rects.push_back({b.center.z - b.size.z / 2, b.center.y - b.size.y / 2, b.center.z + b.size.z / 2,
                       b.center.y + b.size.y / 2});
    // Stands in for the six barrels, which are not blocks. Their parent is at z 0.38 and the
    // rectangle reaches 0.25 either way, hence 0.13 to 0.63.
    if (std::string(spec.name) == "Minigun") rects.push_back({0.13f, -0.06f, 0.63f, 0.06f});
    icon(spec.name, rects);
  }
  // Drawn in units of its own, since WriteIcon scales any bounds to fit: a palm, four fingers of
  // uneven height above it, and a thumb at the side.
  icon("Fist", {{0, 0, 4, 3}, {0.2f, 3, 1.1f, 4.2f}, {1.2f, 3, 2.1f, 4.4f}, {2.2f, 3, 3.1f, 4.3f}, {3.2f, 2.6f, 4.1f, 3.8f},
                {-1.4f, 0.6f, 0, 2.4f}});
  icon("Bullet", {{0, 0, 3, 1}, {3, 0.1f, 4, 0.9f}, {4, 0.25f, 4.5f, 0.75f}, {-0.3f, -0.05f, 0, 1.05f}});
  ok = ok && WriteScope(root / "sprites" / (std::string(kScopeSprite) + ".png"), error);

  SceneNode box("AmmoBox");
  // The crate is solid and the lid is not. The lid sits 0.295 to 0.325 high, slightly into the
  // crate's top at 0.3, so no gap shows.
  scenekit::AddBlock(box, "Crate", {0, 0.15f, 0}, {0.5f, 0.3f, 0.35f}, kAmmo, true);
  scenekit::AddBlock(box, "Lid", {0, 0.31f, 0}, {0.52f, 0.03f, 0.37f}, kOlive, false);
  // A trigger wider than the crate, reaching from the ground to a height of 1, so that it can be
  // entered although the crate itself blocks the way.
  scenekit::AddBoxCollider(box, {0, 0.5f, 0}, {1.2f, 1, 1.2f}, true);
  // Ids in the table start at 0, so -1 matches no row and ties the box to no particular weapon.
  box.Component("AmmoBox") = {{"AmmoCount", 30}, {"WeaponSwitchID", -1}};
  write(kAmmoBoxTemplate, box);
  return ok;
}

// Fills in the look behind each material path used above. Flash and spark use an additive shader,
// which brightens what lies behind them; the rest are Standard surfaces.
void AddWeaponMaterials(scenekit::MaterialSet& m) {
  m[kMetal] = {"Standard", {0.12f, 0.12f, 0.13f, 1}, {0, 0, 0, 1}, 0.7f, "", 1};
  m[kWood] = {"Standard", {0.42f, 0.25f, 0.12f, 1}, {0, 0, 0, 1}, 0.3f, "", 1};
  m[kOlive] = {"Standard", {0.28f, 0.32f, 0.18f, 1}, {0, 0, 0, 1}, 0.25f, "", 1};
  m[kBrass] = {"Standard", {0.8f, 0.62f, 0.25f, 1}, {0, 0, 0, 1}, 0.8f, "", 1};
  m[kFlash] = {"Particles/Additive", {1, 0.75f, 0.35f, 1}, {1, 0.75f, 0.35f, 1}, 0, "", 1};
  m[kSpark] = {"Particles/Additive", {1, 0.85f, 0.5f, 1}, {1, 0.85f, 0.5f, 1}, 0, "", 1};
  m[kHole] = {"Standard", {0.03f, 0.03f, 0.03f, 1}, {0, 0, 0, 1}, 0.1f, "", 1};
  m[kRocket] = {"Standard", {0.35f, 0.38f, 0.3f, 1}, {0, 0, 0, 1}, 0.3f, "", 1};
  m[kAmmo] = {"Standard", {0.3f, 0.36f, 0.2f, 1}, {0.05f, 0.06f, 0.02f, 1}, 0.2f, "", 1};
}

}  // namespace chargen
