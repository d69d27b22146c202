#include "tools/chargen/PlayerTemplate.h"

#include "tools/chargen/Body.h"
#include "tools/chargen/CharacterTemplate.h"
#include "tools/chargen/CheatButtons.h"
#include "tools/chargen/EnterExitParts.h"
#include "tools/chargen/OnFootHud.h"
#include "tools/chargen/Parachute.h"
#include "tools/chargen/PhonePage.h"
#include "tools/chargen/PlayerOutfit.h"
#include "tools/chargen/SelfieRig.h"
#include "tools/chargen/Weapons.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;

constexpr int kDefaultLayer = 0, kIgnoreRaycastLayer = 2, kTerrainLayer = 8, kWallsLayer = 9;
constexpr int kGround = (1 << kDefaultLayer) | (1 << kTerrainLayer) | (1 << kWallsLayer);
// The camera keeps clear of the ground and buildings, not of cars, people or the
// character's own limbs.
constexpr int kCameraObstacles = (1 << kTerrainLayer) | (1 << kWallsLayer);
constexpr int kPlayerIconKind = 0;  // the minimap's player arrow

json Footsteps(const std::string& tag, const std::string& sound) {
  json clips = json::array();
  for (int i = 1; i <= 3; ++i) clips.push_back(scenekit::AssetRef(sound + "_" + std::to_string(i)));
  return {{"SurfaceTag", tag}, {"AudioClips", clips}};
}

}  // namespace

json PlayerPhysicsJson() {
  return {{"type", "PhysicMaterial"},
          {"fields", {{"dynamicFriction", 0}, {"staticFriction", 0}, {"frictionCombine", 1}}}};
}

void BuildPlayer(scenekit::SceneNode& root) {
  // The character, bones and all, off the ray layers: its own capsule and limbs are neither
  // ground nor wall to it.
  scenekit::SceneNode& player = root.Add("Player").Tagged("Player");
  AddPlayerOutfit(player, BuildCharacter(Looks().front(), player, kIgnoreRaycastLayer));
  player.Component("Rigidbody") = {{"mass", 100},          {"drag", 0},
                                   {"angularDrag", 0.05f}, {"constraints", 112},
                                   {"collisionDetectionMode", 1}};
  player.Component("CapsuleCollider") = {{"center", scenekit::ToJson(scenekit::Vec3{0, 0.9f, 0})},
                                         {"radius", 0.28f},
                                         {"height", 1.8f},
                                         {"sharedMaterial", scenekit::AssetRef(kPlayerPhysics)}};
  player.Component("AudioSource") = {{"playOnAwake", false}, {"spatialBlend", 0}};
  // The player's arrow on the minimap; the character stays active in every vehicle, seated
  // facing the way it drives, so the arrow is wherever the player is.
  player.Component("MinimapIcon") = {{"kind", kPlayerIconKind}, {"color", scenekit::ToJson(scenekit::Color{1, 0.85f, 0.2f, 1})},
                                     {"size", 14}};
  player.Component("ThirdPersonController") = {
      {"RagdollWhenDie", true},
      {"SlowmotionWhenDie", true},
      {"EnabledPunchAttacks", true},
      {"WhatIsGround", kGround},
      {"CrosshairHitMask", kGround},
      {"GroundCheckRadious", 0.1f},
      {"GroundCheckHeighOfsset", 0.05f},
      {"GroundCheckSize", 0.12f},
      // Paving, kerbs and floors are untagged; the maps tag their soft ground.
      {"FootstepAudioClips", json::array({Footsteps("Untagged", "footstep_hard"), Footsteps("Grass", "footstep_grass"),
                                          Footsteps("Dirt", "footstep_dirt"), Footsteps("Sand", "footstep_dirt")})}};
  player.Component("AdvancedRagdollController");
  player.Component("PlayerAbillitys")["ThirdPersonCharacter"] = scenekit::ObjectRef(player);
  player.Component("QuennetFootPlacement")["GroundLayers"] = kGround;
  // A flat dark disc under the feet.
  scenekit::SceneNode& shadow = player.Add("BlobShadow").At({0, 0.01f, 0}).Scaled({0.6f, 0.01f, 0.6f});
  scenekit::AddMesh(shadow, "Sphere", kBlobShadowMaterial, false);
  player.Component("PlayerBlobShadow")["BlobShadow"] = scenekit::ObjectRef(shadow);
  // The phone in front of the face, held there by the right-hand IK while it is out.
  scenekit::SceneNode& phone = player.Add("Mobile").At({0.08f, 1.38f, 0.3f}).Rotated({-20, 180, 0}).Inactive();
  scenekit::AddBlock(phone, "Body", {0, 0, 0}, {0.07f, 0.14f, 0.01f}, kPhoneMaterial, false);
  scenekit::SceneNode& head = player.Add("PhoneLookTarget").At({0.05f, 1.4f, 0.35f});
  player.Component("MobileScreen")["Mobile"] = scenekit::ObjectRef(phone);
  player.Component("PlayerPhoneIK")["IKPoints"] = {{"HeadTarget", scenekit::ObjectRef(head)},
                                                    {"rightHand", scenekit::ObjectRef(phone)}};
  player.Disable("PlayerPhoneIK");
  player.Component("PlayerInDriveIK") = {{"ThirdPersonAnimatorController", scenekit::AssetRef("Characters/Controllers/Player")},
                                         {"DrivingAnimator", scenekit::AssetRef("Characters/Controllers/Driver")}};
  player.Disable("PlayerInDriveIK");
  player.Component("BikeAnimation");
  player.Disable("BikeAnimation");
  AddEnterExitPlayer(player);

  scenekit::SceneNode& rig = root.Add("CamPivot").At({0, 1.4f, 0});
  rig.Component("CamPivotController") = {{"PlayerTarget", scenekit::ObjectRef(player)},
                                         {"CameraCollisionLayer", kCameraObstacles},
                                         {"CameraCollisionDrivingLayer", kCameraObstacles},
                                         {"Y_adjustDriving", 1.2f}};
  scenekit::SceneNode& camera = rig.Add("Camera").Tagged("MainCamera").At({0.6f, 0.45f, -3});
  camera.Component("Camera") = {{"fieldOfView", 60}, {"nearClipPlane", 0.05f}, {"farClipPlane", 500}};
  camera.Component("AudioListener");
  camera.Component("TpsCameraViewSetting");

  BuildHandWeapons(player);
  scenekit::SceneNode& canvas = root.Add("OnFootCanvas");
  scenekit::SceneNode& hud = BuildOnFootHud(canvas, player);
  BuildCheatButtons(hud, player);
  BuildPhonePage(hud, player);
  BuildSelfieRig(root, player, canvas, hud);
  BuildParachute(root, player, *hud.Find("MobileButtonsPanel"));
}

}  // namespace chargen
