#pragma once
// The player's wardrobe on the generated humanoid: jacket, pants and shoe variants (variant 0
// is the character's own clothes), tattoo inks, a necklace, a watch, glasses, a cyber eye
// piece, 7 hats and 8 masks (0 none), and the player's own hair, beard, skin, jacket, top,
// pants and shoe materials that the outfit tints. The city's player and the garage's model
// both wear it, dressed by PlayerCustomizeV2 and Player_Customize.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/chargen/MeshBuilder.h"
#include "tools/scenekit/SceneFile.h"
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr const char* kOutfitModelTemplate = "Characters/OutfitModel";

// Every mesh of the wardrobe, by asset name.
std::vector<std::pair<std::string, SkinnedMesh>> PlayerOutfitMeshes();
void AddPlayerOutfitMaterials(scenekit::MaterialSet& materials);
// The tattoo pictures, under textures/.
bool WriteTattooTextures(const std::filesystem::path& root, std::string& error);
// Adds the wardrobe to a character built by BuildCharacter from the player's look, whose
// bone references are `bones`, and the PlayerCustomizeV2 that dresses it.
void AddPlayerOutfit(scenekit::SceneNode& character, const nlohmann::json& bones);

}  // namespace chargen
