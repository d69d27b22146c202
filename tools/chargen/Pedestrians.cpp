/*
 * Writes one pedestrian template per look, numbered by its place in Looks(). Each starts as a
 * character from BuildCharacter and then gains its physics, sound and behaviour components.
 */
#include "tools/chargen/Pedestrians.h"

#include "tools/chargen/Body.h"
#include "tools/chargen/CharacterTemplate.h"
#include "tools/scenekit/Components.h"
#include "tools/scenekit/DataWriter.h"

namespace chargen {
namespace {

// 16 + 32 + 64, the bits that lock rotation about x, y and z.
constexpr int kFreezeRotation = 112;

nlohmann::json Clips(std::initializer_list<const char*> names) {
  nlohmann::json list = nlohmann::json::array();
  for (const char* n : names) list.push_back(scenekit::AssetRef(n));
  return list;
}

}  // namespace

bool WritePedestrianTemplates(const std::filesystem::path& root, std::string& error) {
  // Checked before anything is written, so a mismatch leaves no partial set behind.
  if (Looks().size() != static_cast<size_t>(kPedestrianLooks)) {
    error = "the maps place " + std::to_string(kPedestrianLooks) + " pedestrian looks, the generator has " +
            std::to_string(Looks().size());
    return false;
  }
  for (int i = 0; i < kPedestrianLooks; ++i) {
    const Look& look = Looks()[static_cast<size_t>(i)];
    scenekit::SceneNode person("Pedestrian");
    BuildCharacter(look, person);
    person.tag = "Pedestrian";
    person.Component("Animator")["controller"] = scenekit::AssetRef("Characters/Controllers/Pedestrian");
    // A centre at half the height puts the capsule's bottom at the feet: 0.9 - 1.8 / 2 = 0.
    person.Component("CapsuleCollider") = {{"center", {0, 0.9f, 0}}, {"radius", 0.3f}, {"height", 1.8f}};
    person.Component("Rigidbody") = {{"mass", 70}, {"isKinematic", true}, {"constraints", kFreezeRotation}};
    person.Component("AudioSource") = {{"spatialBlend", 1}, {"minDistance", 3}, {"playOnAwake", false}};
    person.Component("PedestrianWalker");
    person.Component("PedestrianController");
    // Find may return null, in which case Hips is written as a JSON null.
    const scenekit::SceneNode* hips = person.Find("Hips");
    // The slighter builds are women.
    person.Component("Npc_Functions") = {{"Hips", hips ? scenekit::ObjectRef(*hips) : nlohmann::json()},
                                         {"Woman", look.girth < 1},
                                         {"ScreamSoundsMan", Clips({"scream_man_1", "scream_man_2"})},
                                         {"ScreamSoundsWoman", Clips({"scream_woman_1", "scream_woman_2"})}};
    // Stops at the first failure; templates already written stay on disk.
    if (!scenekit::WriteTemplate(root, PedestrianTemplate(i), person, error)) return false;
  }
  return true;
}

}  // namespace chargen
