/*
 * Assembles a character's scene tree, plus the avatar and ragdoll JSON that its root components
 * refer to. BuildCharacter walks Skeleton() once to create the bone objects, collects references
 * to them in that same order, and gives the one list to the body and to each outfit piece, so a
 * single moving skeleton drives all the meshes. Bone names appear in the tree, the avatar map and
 * the ragdoll profile; the first two read them from Skeleton(), while the ragdoll spells them out
 * and has to be kept in step by hand.
 */
#include "tools/chargen/CharacterTemplate.h"

#include "tools/chargen/Skeleton.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

// Takes what follows the eight letters of the prefix, so "Humanoid0" gives "0". The prefix itself
// is not checked, and a name shorter than eight characters makes substr throw.
std::string Index(const Look& look) { return look.name.substr(std::string("Humanoid").size()); }

nlohmann::json V3(float x, float y, float z) { return {x, y, z}; }

}  // namespace

std::string BodyMeshName(const Look& look) { return "Characters/Body" + Index(look); }
std::string OutfitMeshName(const Look& look, const std::string& slot) { return "Characters/Outfit/" + slot + Index(look); }
std::string TemplateName(const Look& look) { return "Characters/" + look.name; }

nlohmann::json BuildCharacter(const Look& look, scenekit::SceneNode& root, int layer) {
  root.layer = layer;
  root.scale = {look.height, look.height, look.height};
  auto& animator = root.Component("Animator");
  animator["controller"] = scenekit::AssetRef("Characters/Controllers/Player");
  animator["avatar"] = scenekit::AssetRef(kAvatar);
  root.Component("Ragdoll")["profile"] = scenekit::AssetRef(kRagdoll);
  root.Disable("Ragdoll");

  const auto& bones = Skeleton();
  // Entry i belongs to bone i. A parent has to come before its children in Skeleton(), or its
  // entry is still null when a child dereferences it; the pointers must also stay valid while Add
  // creates further nodes.
  std::vector<scenekit::SceneNode*> nodes(bones.size(), nullptr);
  for (size_t i = 0; i < bones.size(); ++i) {
    scenekit::SceneNode& parent = bones[i].parent < 0 ? root : *nodes[static_cast<size_t>(bones[i].parent)];
    scenekit::SceneNode& node = parent.Add(bones[i].name).OnLayer(layer);
    node.position = {bones[i].offset.x, bones[i].offset.y, bones[i].offset.z};
    nodes[i] = &node;
  }
  nlohmann::json boneRefs = nlohmann::json::array();
  for (scenekit::SceneNode* n : nodes) boneRefs.push_back(scenekit::ObjectRef(*n));

  const auto skinned = [&](scenekit::SceneNode& node, const std::string& mesh) {
    auto& r = node.Component("SkinnedMeshRenderer");
    r["sharedMesh"] = scenekit::AssetRef(mesh);
    r["materials"] = nlohmann::json::array({scenekit::AssetRef(kBodyMaterial)});
    r["bones"] = boneRefs;
  };
  skinned(root.Add("Body").OnLayer(layer), BodyMeshName(look));
  scenekit::SceneNode& outfit = root.Add("Outfit").OnLayer(layer);
  // Each slot gets an object and a mesh whether worn or not, so changing clothes needs only a
  // switch of active objects.
  for (const std::string& slot : OutfitSlots()) {
    scenekit::SceneNode& piece = outfit.Add(slot).OnLayer(layer);
    skinned(piece, OutfitMeshName(look, slot));
    if (std::find(look.wears.begin(), look.wears.end(), slot) == look.wears.end()) piece.Inactive();
  }
  return boneRefs;
}

nlohmann::json AvatarJson() {
  nlohmann::json bones = nlohmann::json::array();
  for (size_t i = 0; i < Skeleton().size(); ++i)
    bones.push_back({{"human", Skeleton()[i].name}, {"bone", BonePath(static_cast<int>(i))}});
  return {{"type", "Avatar"}, {"fields", {{"humanBones", bones}}}};
}

nlohmann::json RagdollJson() {
  nlohmann::json bones = nlohmann::json::array();
  const auto add = [&](nlohmann::json b) { bones.push_back(std::move(b)); };
  add({{"bone", "Hips"}, {"shape", 1}, {"center", V3(0, -0.02f, 0)}, {"size", V3(0.3f, 0.2f, 0.2f)}, {"mass", 11}});
  add({{"bone", "Chest"}, {"parent", "Hips"}, {"shape", 1}, {"center", V3(0, 0.12f, 0)}, {"size", V3(0.32f, 0.3f, 0.2f)},
       {"mass", 14}, {"axis", V3(1, 0, 0)}, {"lowTwist", -15}, {"highTwist", 40}, {"swing1", 15}, {"swing2", 15}});
  add({{"bone", "Head"}, {"parent", "Chest"}, {"shape", 2}, {"center", V3(0, 0.1f, 0.01f)}, {"radius", 0.11f},
       {"mass", 5}, {"axis", V3(1, 0, 0)}, {"lowTwist", -40}, {"highTwist", 40}, {"swing1", 30}, {"swing2", 30}});
  // The sign mirrors the arm centres, as the left arm lies towards negative x.
  for (const char* side : {"Left", "Right"}) {
    const std::string s(side);
    const float sign = s == "Left" ? -1.f : 1.f;
    add({{"bone", s + "UpperArm"}, {"parent", "Chest"}, {"center", V3(sign * 0.14f, 0, 0)}, {"radius", 0.05f},
         {"height", 0.3f}, {"direction", 0}, {"mass", 2.5f}, {"axis", V3(0, 0, 1)}, {"swingAxis", V3(0, 1, 0)},
         {"lowTwist", -70}, {"highTwist", 70}, {"swing1", 60}, {"swing2", 40}});
    // The elbows bend about y in opposite directions, so the limits trade places as well as signs:
    // -5 to 130 on the left, -130 to 5 on the right.
    add({{"bone", s + "LowerArm"}, {"parent", s + "UpperArm"}, {"center", V3(sign * 0.125f, 0, 0)}, {"radius", 0.04f},
         {"height", 0.3f}, {"direction", 0}, {"mass", 1.5f}, {"axis", V3(0, 1, 0)}, {"swingAxis", V3(0, 0, 1)},
         {"lowTwist", s == "Left" ? -5 : -130}, {"highTwist", s == "Left" ? 130 : 5}, {"swing1", 10}, {"swing2", 10}});
    add({{"bone", s + "UpperLeg"}, {"parent", "Hips"}, {"center", V3(0, -0.2f, 0)}, {"radius", 0.075f},
         {"height", 0.46f}, {"direction", 1}, {"mass", 7}, {"axis", V3(1, 0, 0)}, {"lowTwist", -100},
         {"highTwist", 25}, {"swing1", 30}, {"swing2", 15}});
    add({{"bone", s + "LowerLeg"}, {"parent", s + "UpperLeg"}, {"center", V3(0, -0.21f, 0)}, {"radius", 0.055f},
         {"height", 0.44f}, {"direction", 1}, {"mass", 3.5f}, {"axis", V3(1, 0, 0)}, {"lowTwist", 0},
         {"highTwist", 130}, {"swing1", 5}, {"swing2", 5}});
  }
  return {{"type", "RagdollProfile"}, {"fields", {{"bones", bones}}}};
}

}  // namespace chargen
