/*
 * Fills a material set with the shared map materials and derives from a material's name what its
 * surface does. Facade names are put together by the same functions or pattern when materials are
 * stored and when a building asks for one, so both sides must change together. The surface lookups
 * compare whole names and return an empty string for the rest.
 */
#include "tools/mapgen/MapMaterials.h"

#include "tools/mapgen/FacadeTextures.h"

namespace mapgen::mat {

// Styles wrap round, so 7 gives "Materials/Map/Facade1". Pass no negative style: -1 keeps its sign
// in the remainder and names a material that is never added.
std::string Facade(int style) { return "Materials/Map/Facade" + std::to_string(style % kFacadeStyles); }

std::string FacadeWithWindows(int style, float height) { return Facade(style) + FacadeBandFor(height).name; }

void AddMapMaterials(scenekit::MaterialSet& set) {
  // Assigns by name, so an entry already in the set under that name is replaced. Without an
  // emission argument the material gives off no light.
  auto add = [&set](const std::string& name, scenekit::Color color, float gloss = 0.1f,
                    scenekit::Color emission = {0, 0, 0, 1}) {
    scenekit::MaterialData m;
    m.color = color;
    m.glossiness = gloss;
    m.emission = emission;
    set[name] = m;
  };
  add(kGrass, {0.32f, 0.48f, 0.22f, 1});
  add(kAsphalt, {0.20f, 0.20f, 0.21f, 1});
  add(kAsphaltDark, {0.15f, 0.15f, 0.16f, 1});
  add(kConcrete, {0.55f, 0.54f, 0.52f, 1});
  add(kSidewalk, {0.66f, 0.63f, 0.58f, 1});
  add(kLaneWhite, {0.92f, 0.92f, 0.90f, 1});
  add(kLaneYellow, {0.95f, 0.76f, 0.12f, 1});
  add(kParkGrass, {0.26f, 0.55f, 0.24f, 1});
  add(kTrunk, {0.36f, 0.25f, 0.15f, 1});
  add(kLeaves, {0.17f, 0.42f, 0.16f, 1});
  add(kPole, {0.22f, 0.23f, 0.25f, 1}, 0.4f);
  add(kStreetLampHead, {0.85f, 0.83f, 0.76f, 1}, 0.5f);
  // Lit lamps carry an emission as well as a colour; the unlit ones further down keep the black
  // default and a darker colour.
  add(kLampRed, {0.6f, 0.05f, 0.05f, 1}, 0.6f, {0.5f, 0.02f, 0.02f, 1});
  add(kLampAmber, {0.6f, 0.4f, 0.05f, 1}, 0.6f, {0.1f, 0.06f, 0.0f, 1});
  add(kLampGreen, {0.05f, 0.5f, 0.15f, 1}, 0.6f, {0.02f, 0.4f, 0.1f, 1});
  add(kLampRedOff, {0.16f, 0.03f, 0.03f, 1}, 0.6f);
  add(kLampAmberOff, {0.17f, 0.12f, 0.03f, 1}, 0.6f);
  add(kLampGreenOff, {0.02f, 0.13f, 0.05f, 1}, 0.6f);
  add(kCanopy, {0.85f, 0.12f, 0.10f, 1}, 0.3f);
  add(kPump, {0.9f, 0.9f, 0.88f, 1}, 0.4f);
  add(kMetal, {0.55f, 0.57f, 0.6f, 1}, 0.6f);
  add(kGlass, {0.25f, 0.35f, 0.45f, 1}, 0.9f);
  add(kRoof, {0.3f, 0.3f, 0.32f, 1});
  add(kWater, {0.15f, 0.35f, 0.55f, 1}, 0.9f);
  add(kBarrier, {0.75f, 0.75f, 0.72f, 1});
  add(kDirt, {0.42f, 0.33f, 0.23f, 1});
  add(kSand, {0.80f, 0.72f, 0.52f, 1});
  const scenekit::Color facades[kFacadeStyles] = {{0.78f, 0.72f, 0.62f, 1}, {0.62f, 0.64f, 0.68f, 1},
                                                  {0.70f, 0.50f, 0.40f, 1}, {0.85f, 0.84f, 0.80f, 1},
                                                  {0.45f, 0.52f, 0.60f, 1}, {0.60f, 0.56f, 0.48f, 1}};
  // Each style yields one plain wall and one textured wall per window band, all in the same
  // colour: with four bands that would make five materials a style. The names must match what
  // FacadeWithWindows builds.
  for (int i = 0; i < kFacadeStyles; ++i) {
    add(Facade(i), facades[i], 0.3f);
    for (const auto& band : FacadeBands()) {
      scenekit::MaterialData m;
      m.color = facades[i];
      m.glossiness = 0.3f;
      m.texture = FacadeTextureName(band);
      set[Facade(i) + band.name] = m;
    }
  }
}

// Both asphalts share one surface, as do sidewalk with concrete and the two grasses. A new
// drivable material needs a line here, or MakeDrivable sets no physic material on its collider.
std::string PhysicMaterialFor(const std::string& material) {
  if (material == kAsphalt || material == kAsphaltDark) return "PhysicMaterials/Asphalt";
  if (material == kSidewalk || material == kConcrete) return "PhysicMaterials/Sidewalk";
  if (material == kGrass || material == kParkGrass) return "PhysicMaterials/Grass";
  if (material == kDirt) return "PhysicMaterials/Dirt";
  if (material == kSand) return "PhysicMaterials/Sand";
  return "";
}

// Asphalt, sidewalk and concrete have a physic material but no tag, so this list is shorter than
// the one above on purpose of sound alone.
std::string FootstepTagFor(const std::string& material) {
  if (material == kGrass || material == kParkGrass) return "Grass";
  if (material == kDirt) return "Dirt";
  if (material == kSand) return "Sand";
  return "";
}

}  // namespace mapgen::mat
