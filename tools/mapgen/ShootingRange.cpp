/*
 * Lays out a shooting range as one row of template instances: pickups and ammunition near the
 * origin, targets from 21 to 35 m along. Positions are given along and beside the row, turned by
 * `yaw` and shifted to `origin` in code, while the group nodes keep their default transform.
 */
#include "tools/mapgen/ShootingRange.h"

#include <cmath>

#include "tools/chargen/Destructibles.h"
#include "tools/chargen/Weapons.h"

namespace mapgen {

using scenekit::SceneNode;
using scenekit::Vec3;

void AddShootingRange(SceneNode& parent, const Vec3& origin, float yaw) {
  const float r = yaw * 3.14159265f / 180.f;
  // With yaw 0 the row runs along +z with +x to its right; with yaw 90 it runs along +x with -z to
  // its right.
  const Vec3 forward{std::sin(r), 0, std::cos(r)}, right{std::cos(r), 0, -std::sin(r)};
  // `along` metres down the row, `aside` to its right, `up` above the ground.
  const auto at = [&](float along, float aside, float up) {
    return Vec3{origin.x + forward.x * along + right.x * aside, origin.y + up,
                origin.z + forward.z * along + right.z * aside};
  };
  const auto place = [&](SceneNode& group, const std::string& name, const std::string& templateName, const Vec3& p,
                         float turn = 0) {
    // The groups are not rotated, so each object must carry the row's yaw itself, plus any turn of
    // its own.
    SceneNode& n = group.Add(name).At(p).Rotated({0, yaw + turn, 0});
    n.templateName = templateName;
  };
  SceneNode& range = parent.Add("ShootingRange");
  SceneNode& pickups = range.Add("WeaponPickups");
  // Pickups hang 1.4 m up at 2.0, 3.6, 5.2 m and so on, in the order of kWeaponNames, whose index
  // also selects the template.
  for (size_t i = 0; i < chargen::kWeaponNames.size(); ++i)
    place(pickups, chargen::kWeaponNames[i], chargen::WeaponPickupTemplate(i), at(2.f + 1.6f * static_cast<float>(i), 0, 1.4f));
  SceneNode& ammo = range.Add("AmmoBoxes");
  place(ammo, "AmmoBox", chargen::kAmmoBoxTemplate, at(1, -1.f, 0));
  place(ammo, "AmmoBox", chargen::kAmmoBoxTemplate, at(14, -1.f, 0));

  // Targets farther down the row, to be shot from the pickups.
  SceneNode& targets = range.Add("Targets");
  for (int i = 0; i < 3; ++i) place(targets, "Crate", chargen::kCrateTemplate, at(24, -1.2f + 1.2f * static_cast<float>(i), 0));
  // A fourth crate goes 0.8 m above the middle one of the three, which stands at the same spot.
  place(targets, "Crate", chargen::kCrateTemplate, at(24, 0, 0.8f));
  for (int i = 0; i < 2; ++i) place(targets, "Barrel", chargen::kBarrelTemplate, at(27, -0.8f + 1.6f * static_cast<float>(i), 0));
  for (int i = 0; i < 2; ++i)
    place(targets, "TargetBox", chargen::kTargetBoxTemplate, at(21, -1.f + 2.f * static_cast<float>(i), 0), 15);
  place(targets, "Glass", chargen::kGlassTemplate, at(31, 0, 0));
  place(targets, "MovingTarget", chargen::kMovingTargetTemplate, at(35, 0, 0));
}

}  // namespace mapgen
