#pragma once
// The weapons: seven guns built of blocks (pistol, revolver, rifle, shotgun, bolt-action
// sniper, minigun, rocket launcher), held hidden in the player's right hand and lying in
// the world as pickups on layer 14; their bullets, rockets, muzzle flashes, casings,
// impact effects and bullet holes; ammunition boxes.
#include <array>
#include <string>
#include <vector>

#include "tools/scenekit/SceneFile.h"
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr int kWeaponLayer = 14;
inline constexpr int kBulletLayer = 13;
inline constexpr const char* kAmmoBoxTemplate = "Weapons/AmmoBox";

// The weapons' names, in switch-id order.
inline constexpr std::array<const char*, 7> kWeaponNames = {"Pistol",  "Revolver", "Rifle",         "Shotgun",
                                                            "Sniper", "Minigun",  "RocketLauncher"};
inline std::string WeaponPickupTemplate(size_t id) { return std::string("Weapons/Pickups/") + kWeaponNames[id]; }
// The HUD's picture of a weapon, of the bare "Fist" or of a "Bullet".
inline std::string WeaponIconSprite(const std::string& name) { return "Weapons/" + name; }
// What a scoped weapon shows over the screen while aiming through it.
inline constexpr const char* kScopeSprite = "Weapons/Scope";
// The weapon pivot with its hand slots and every weapon, and a fist trigger on each hand,
// on the character `player`; fills in the controller's weapon fields.
void BuildHandWeapons(scenekit::SceneNode& player);
// Every weapon template but the hand weapons (written as part of the player).
bool WriteWeaponTemplates(const std::filesystem::path& root, std::string& error);
void AddWeaponMaterials(scenekit::MaterialSet& materials);

}  // namespace chargen
