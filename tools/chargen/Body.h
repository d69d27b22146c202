#pragma once
// The humanoid's body and the outfit pieces that go over it, as skinned meshes on the
// shared skeleton: a low-polygon figure of tapered segments with a face (eyes, brows,
// nose, mouth, ears) and mitten hands, painted by region (skin, shirt, trousers, shoes).
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "tools/chargen/MeshBuilder.h"

namespace chargen {

struct Look {
  std::string name;
  float girth = 1;      // body width and depth
  float height = 1;     // the whole figure's scale (on the template's root)
  glm::vec4 skin, shirt, trousers, shoes, hair;
  bool longSleeves = false;
  std::vector<std::string> wears;  // outfit slots worn from the start
};

// The characters the generator writes, one template each.
const std::vector<Look>& Looks();

// Outfit slots, as the outfit system names them.
const std::vector<std::string>& OutfitSlots();

SkinnedMesh BuildBody(const Look& look);
// One piece of `slot` in the look's colours (jacket, pants, shoes, hair, beard, hat, mask,
// glove, tattoo).
SkinnedMesh BuildOutfit(const std::string& slot, const Look& look);

}  // namespace chargen
