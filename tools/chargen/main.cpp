// chargen <output folder>: writes the generated people: the humanoid's skinned body and
// outfit meshes per look (meshes/Characters/...), their templates
// (templates/Characters/Humanoid<i>.json), the city's pedestrians and traffic car looks,
// the on-foot player's template, the package's simple car and motorcycle, the motorbike,
// bicycle, tank, helicopter and jetpack of the maps, the avatar, ragdoll profile, clips and
// controllers as resource assets, their material, and catalog/Characters.json last as
// the build's mark that they are done. Run by the build.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/chargen/Aircraft.h"
#include "tools/chargen/Bikes.h"
#include "tools/chargen/Parachute.h"
#include "tools/chargen/Body.h"
#include "tools/chargen/CharacterTemplate.h"
#include "tools/chargen/Clips.h"
#include "tools/chargen/Controllers.h"
#include "tools/chargen/Destructibles.h"
#include "tools/chargen/Flyers.h"
#include "tools/chargen/GltfWriter.h"
#include "tools/chargen/PackageVehicles.h"
#include "tools/chargen/Pedestrians.h"
#include "tools/chargen/PlayerOutfit.h"
#include "tools/chargen/PlayerTemplate.h"
#include "tools/chargen/PolicemanTemplate.h"
#include "tools/chargen/Tank.h"
#include "tools/chargen/TrafficCars.h"
#include "tools/chargen/Weapons.h"
#include "tools/scenekit/DataWriter.h"

// One flag, ok, steers the run: each write happens only while ok is still true, so the first
// failure stops later writes and leaves its own message in error. Nodes after that may still be
// built, but the write calls are skipped. Materials gather in one set that is written once, near
// the end, so each call that adds materials has to come before that write. Returns 0 when all was
// written, 1 when a write failed and 2 for a wrong argument count.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: chargen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::filesystem::path resources = root / "resources";
  std::string error;
  bool ok = true;
  // The caller builds the body before ok is tested, so after a failure that work is still done and
  // only the file is skipped.
  const auto resource = [&](const std::string& name, const nlohmann::json& body) {
    ok = ok && scenekit::WriteJson(resources / (name + ".json"), body, error);
  };
  for (const chargen::ClipSpec& clip : chargen::Clips()) resource(chargen::ClipAsset(clip.name), chargen::ClipJson(clip));
  for (const auto& [name, body] : chargen::Controllers()) resource(name, body);
  resource(chargen::kAvatar, chargen::AvatarJson());
  resource(chargen::kRagdoll, chargen::RagdollJson());

  scenekit::MaterialSet materials;
  materials[chargen::kBodyMaterial] = scenekit::MaterialData{"Standard", {1, 1, 1, 1}, {0, 0, 0, 1}, 0.12f, "", 1};
  // Black with a fourth component of 0.45 under a transparent shader, so the ground shows through
  // the shadow.
  materials[chargen::kBlobShadowMaterial] =
      scenekit::MaterialData{"Unlit/Transparent Double sided", {0, 0, 0, 0.45f}, {0, 0, 0, 1}, 0, "", 1};
  materials[chargen::kPhoneMaterial] = scenekit::MaterialData{"Standard", {0.08f, 0.08f, 0.1f, 1}, {0, 0, 0, 1}, 0.8f, "", 1};
  // Starts as an empty array, not null, so the file holds a JSON array even when there are no
  // looks.
  nlohmann::json catalog = nlohmann::json::array();
  for (const chargen::Look& look : chargen::Looks()) {
    // The meshes are built before the mesh lambda tests ok, so without this break all remaining
    // looks would be built for nothing after a failure.
    if (!ok) break;
    const auto mesh = [&](const std::string& name, const chargen::SkinnedMesh& m) {
      ok = ok && chargen::WriteSkinnedGlb(root / "meshes" / (name + ".glb"), name, m, error);
    };
    mesh(chargen::BodyMeshName(look), chargen::BuildBody(look));
    for (const std::string& slot : chargen::OutfitSlots())
      mesh(chargen::OutfitMeshName(look, slot), chargen::BuildOutfit(slot, look));
    scenekit::SceneNode character("Humanoid");
    chargen::BuildCharacter(look, character);
    ok = ok && scenekit::WriteTemplate(root, chargen::TemplateName(look), character, error);
    // The entry is added even when this look's write has just failed. That does not matter,
    // because the catalog is then never written.
    catalog.push_back({{"template", chargen::TemplateName(look)}, {"wears", look.wears}});
  }
  for (const auto& [name, m] : chargen::PlayerOutfitMeshes())
    ok = ok && chargen::WriteSkinnedGlb(root / "meshes" / (name + ".glb"), name, m, error);
  ok = ok && chargen::WriteTattooTextures(root, error);
  chargen::AddPlayerOutfitMaterials(materials);
  scenekit::SceneNode model("OutfitModel");
  // BuildCharacter runs first because its result is an argument: it fills model with the first
  // look's character, and AddPlayerOutfit then works on that model with the returned value. Looks
  // must not be empty, as front needs an element.
  chargen::AddPlayerOutfit(model, chargen::BuildCharacter(chargen::Looks().front(), model));
  ok = ok && scenekit::WriteTemplate(root, chargen::kOutfitModelTemplate, model, error);
  resource(chargen::kPlayerPhysics, chargen::PlayerPhysicsJson());
  // The templates from here to the jetpack share one pattern: a fresh root node, a builder that
  // fills it, and a write under the template's name. A new one needs all three steps, with its
  // materials added before WriteMaterials.
  scenekit::SceneNode player("ThirdPersonPlayer");
  chargen::BuildPlayer(player);
  ok = ok && scenekit::WriteTemplate(root, chargen::kPlayerTemplate, player, error);
  scenekit::SceneNode policeman("Policeman");
  chargen::BuildPoliceman(policeman);
  ok = ok && scenekit::WriteTemplate(root, chargen::kPolicemanTemplate, policeman, error);
  scenekit::SceneNode policeBullet("PoliceBullet");
  chargen::BuildPoliceBullet(policeBullet);
  ok = ok && scenekit::WriteTemplate(root, chargen::kPoliceBulletTemplate, policeBullet, error);
  scenekit::SceneNode car("SimpleCar");
  chargen::BuildSimpleCar(car);
  ok = ok && scenekit::WriteTemplate(root, chargen::kSimpleCarTemplate, car, error);
  scenekit::SceneNode motorcycle("SimpleMotorcycle");
  chargen::BuildSimpleMotorcycle(motorcycle);
  ok = ok && scenekit::WriteTemplate(root, chargen::kSimpleMotorcycleTemplate, motorcycle, error);
  chargen::AddVehicleMaterials(materials);
  scenekit::SceneNode motorbike("Motorbike");
  chargen::BuildMotorbike(motorbike);
  ok = ok && scenekit::WriteTemplate(root, chargen::kMotorbikeTemplate, motorbike, error);
  scenekit::SceneNode aircraft("Aircraft");
  chargen::BuildAircraft(aircraft);
  ok = ok && scenekit::WriteTemplate(root, chargen::kAircraftTemplate, aircraft, error);
  scenekit::SceneNode bicycle("Bicycle");
  chargen::BuildBicycle(bicycle);
  ok = ok && scenekit::WriteTemplate(root, chargen::kBicycleTemplate, bicycle, error);
  chargen::AddBikeMaterials(materials);
  scenekit::SceneNode tank("Tank");
  chargen::BuildTank(tank);
  ok = ok && scenekit::WriteTemplate(root, chargen::kTankTemplate, tank, error);
  chargen::AddTankMaterials(materials);
  chargen::AddParachuteMaterials(materials);
  chargen::AddAircraftMaterials(materials);
  scenekit::SceneNode helicopter("Helicopter");
  chargen::BuildHelicopter(helicopter);
  ok = ok && scenekit::WriteTemplate(root, chargen::kHelicopterTemplate, helicopter, error);
  scenekit::SceneNode jetpack("Jetpack");
  chargen::BuildJetpack(jetpack);
  ok = ok && scenekit::WriteTemplate(root, chargen::kJetpackTemplate, jetpack, error);
  chargen::AddFlyerMaterials(materials);
  chargen::AddWeaponMaterials(materials);
  ok = ok && chargen::WriteWeaponTemplates(root, error);
  chargen::AddDestructibleMaterials(materials);
  ok = ok && chargen::WriteDestructibleTemplates(root, error);
  ok = ok && chargen::WritePedestrianTemplates(root, error);
  chargen::AddTrafficCarMaterials(materials);
  ok = ok && chargen::WriteTrafficCarTemplates(root, error);
  // The chain runs left to right, so the catalog is written only once the materials and everything
  // above have succeeded. Keep it last: a write placed after it could fail with the mark already
  // on disk.
  ok = ok && scenekit::WriteMaterials(root, materials, error) &&
       scenekit::WriteJson(root / "catalog" / "Characters.json", catalog, error);
  if (!ok) {
    std::fprintf(stderr, "chargen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
