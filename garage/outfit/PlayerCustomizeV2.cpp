/*
 * Dresses the character from the save as it wakes, with no need of the outfit page, and offers the
 * same Change and Active methods to that page for live changes. Variants are objects of which one
 * is shown, except tattoos, which swap a texture; colours go to materials. Missing objects,
 * materials and empty lists are skipped.
 */
#include "garage/outfit/PlayerCustomizeV2.h"

#include "engine/core/Log.h"
#include "garage/outfit/OutfitColors.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// `i` when it names an entry of a list of `count`, else 0 (logged).
size_t Bounded(int i, size_t count, const char* what) {
  if (i >= 0 && static_cast<size_t>(i) < count) return static_cast<size_t>(i);
  engine::Log::Warning(engine::Str("Outfit: ", what, " ", i, " is not among its ", count, " variants; showing variant 0"));
  return 0;
}

void ShowOne(const std::vector<Ref<GameObject>>& variants, int i, const char* what) {
  // An empty list has no variant 0 to fall back on, so this must come before Bounded.
  if (variants.empty()) return;
  const size_t shown = Bounded(i, variants.size(), what);
  for (size_t k = 0; k < variants.size(); ++k)
    if (k != shown && variants[k]) variants[k]->SetActive(false);
  // If the chosen entry is itself missing, the others are already hidden and nothing shows.
  if (variants[shown]) variants[shown]->SetActive(true);
}

void Show(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void Tint(const engine::AssetRef<engine::Material>& material, const engine::Color& color) {
  if (material) material->SetColor("_DiffuseColor", color);
}

}  // namespace

void PlayerCustomizeV2::Awake() { ApplySavedOutfit(); }

// Passes the saved numbers on unchecked, as Bounded corrects them later: 9 among 4 jackets is
// logged and shows variant 0, while the save keeps the 9.
void PlayerCustomizeV2::ApplySavedOutfit() {
  Change_Jackets(DATA::GetInt(SavedKeys::kPlayerJacket));
  Change_Pants(DATA::GetInt(SavedKeys::kPlayerPant));
  Change_Shoes(DATA::GetInt(SavedKeys::kPlayerShoe));
  Change_Tattoo(DATA::GetInt(SavedKeys::kPlayerTattoo));
  Change_HairColor(OutfitColors::Stored(SavedKeys::kPlayerHairColor, OutfitColors::kGrey));
  Change_BearedColor(OutfitColors::Stored(SavedKeys::kPlayerBearedColor, OutfitColors::kGrey));
  Change_JacketColor(OutfitColors::Stored(SavedKeys::kPlayerJacketColor, OutfitColors::kWhite));
  Active_Necklace(DATA::GetBool(SavedKeys::kPlayerNecklace));
  Active_Watch(DATA::GetBool(SavedKeys::kPlayerWatch));
  Active_Glass(DATA::GetBool(SavedKeys::kPlayerGlass));
  Active_Glove(DATA::GetBool(SavedKeys::kPlayerGlove));
  Active_Cyber(DATA::GetBool(SavedKeys::kPlayerCyber));
}

void PlayerCustomizeV2::Change_Jackets(int i) { ShowOne(Jackets, i, "jacket"); }
void PlayerCustomizeV2::Change_Pants(int i) { ShowOne(Pants, i, "pants"); }
void PlayerCustomizeV2::Change_Shoes(int i) { ShowOne(Shoes, i, "shoes"); }

void PlayerCustomizeV2::Change_Tattoo(int i) {
  // Checked first, because Bounded returns 0 even for an empty list and the index would then miss.
  if (Tattoo.empty() || !SkinMaterial) return;
  SkinMaterial->SetTexture("_DiffuseMap", Tattoo[Bounded(i, Tattoo.size(), "tattoo")].Shared());
}

void PlayerCustomizeV2::Change_HairColor(const engine::Color& color) { Tint(HairMaterial, color); }
void PlayerCustomizeV2::Change_BearedColor(const engine::Color& color) { Tint(BearedMaterial, color); }
void PlayerCustomizeV2::Change_JacketColor(const engine::Color& color) {
  // Both materials take the colour, whichever jacket is shown, so a later change of jacket needs
  // no new tint.
  Tint(Jacket1Material, color);
  Tint(Jacket2Material, color);
}

void PlayerCustomizeV2::Active_Necklace(bool on) { Show(Necklace, on); }
void PlayerCustomizeV2::Active_Watch(bool on) { Show(Watch, on); }
void PlayerCustomizeV2::Active_Glass(bool on) { Show(Glass, on); }
void PlayerCustomizeV2::Active_Cyber(bool on) { Show(Cyber, on); }
void PlayerCustomizeV2::Active_Glove(bool on) {
  // Glove and hand are switched as opposites, so the bare hand is hidden while the glove is worn
  // and returns when it comes off.
  Show(Glove, on);
  Show(Hand, !on);
}

}  // namespace game
