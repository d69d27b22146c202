/*
 * Places two template instances under one "Bikes" root, measured from the player's position and
 * heading, and ties both to the character through overrides. It then adds an override to the
 * player's phone page, naming the bikes by scene path. The player must therefore have its final
 * name, position and yaw before the call.
 */
#include "tools/mapgen/MapBikes.h"

#include <cmath>

#include "tools/chargen/Bikes.h"
#include "tools/chargen/PhonePage.h"
#include "tools/scenekit/Components.h"

namespace mapgen {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;

void AddBikes(scenekit::SceneFile& scene, SceneNode& player, const SceneNode& rig, const SceneNode& drivingCanvas,
              const SceneNode& enterExit) {
  const std::string copy = player.name + "/";
  const float yaw = player.euler.y * 3.14159265f / 180.f;
  // The heading as two flat unit vectors: at yaw 0 right is +X and ahead is +Z; at yaw 90 right is
  // -Z and ahead is +X.
  const Vec3 right{std::cos(yaw), 0, -std::sin(yaw)}, ahead{std::sin(yaw), 0, std::cos(yaw)};
  const auto at = [&](float side, float forward) {
    return Vec3{player.position.x + right.x * side + ahead.x * forward, player.position.y + chargen::kBikeOrigin + 0.1f,
                player.position.z + right.z * side + ahead.z * forward};
  };
  SceneNode& bikes = scene.Add("Bikes");
  const json zone = {{"Zelmar", ObjectRef(enterExit)},
                     {"Player", copy + "Player"},
                     {"Dravik_UI", ObjectRef(drivingCanvas)},
                     {"Dravik_Camera", ObjectRef(rig)},
                     {"Tps_UI", copy + "OnFootCanvas"},
                     {"Tps_Camera", copy + "CamPivot"},
                     {"BlobShadowPlayer", copy + "Player/BlobShadow"}};
  // These names end up in the phone's paths below ("Bikes/Motorbike"), so a rename has to be made
  // in both places.
  const std::pair<const char*, const char*> kinds[] = {{"Motorbike", chargen::kMotorbikeTemplate},
                                                       {"Bicycle", chargen::kBicycleTemplate}};
  // The motorbike stands 2.5 m ahead of the player and the bicycle at 4.7 m, both 0.4 m to the
  // right.
  float forward = 2.5f;
  for (const auto& [name, templateName] : kinds) {
    SceneNode& bike = bikes.Add(name).At(at(0.4f, forward)).Rotated({0, player.euler.y, 0});
    bike.templateName = templateName;
    bike.overrides.push_back({{"path", ""}, {"type", "EnterExitMotorbike"}, {"fields", zone}});
    bike.overrides.push_back({{"path", "BikeEnterCanvas/MotorbikeEnterButton"},
                              {"type", "EnterMotobikeButton"},
                              {"fields", {{"_bikeAnimation", copy + "Player"}}}});
    forward += 2.2f;
  }
  // The phone calls these two, and the flying kinds where the map has them.
  player.overrides.push_back({{"path", chargen::kPhonePagePath},
                              {"type", "ReqFromMobile"},
                              {"fields", {{"Motobike", "Bikes/Motorbike"}, {"Bycicle", "Bikes/Bicycle"}}}});
}

}  // namespace mapgen
