/*
 * Shows one hat and one mask out of the variants found under two parent objects, and tints three
 * materials. Start gathers the variants and applies the saved colours and numbers through the same
 * Change methods that other code can call at any time. Those methods reach the lists through
 * HatItems and MaskItems, which gather on demand, so a call before Start works too.
 */
#include "garage/outfit/Player_Customize.h"

#include "engine/core/Log.h"
#include "garage/outfit/OutfitColors.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// A missing parent gives an empty list, which ShowOne then ignores without logging.
std::vector<Ref<GameObject>> Children(const Ref<GameObject>& parent) {
  std::vector<Ref<GameObject>> out;
  if (!parent) return out;
  for (engine::Transform* child : parent->transform().Children()) out.emplace_back(&child->gameObject());
  return out;
}

// Leaves at most one variant active: with four items, i = 2 hides 0, 1 and 3, while i = 7 or -1
// logs a warning and shows 0. Empty slots are skipped but still count as positions.
void ShowOne(const std::vector<Ref<GameObject>>& items, int i, const char* what) {
  if (items.empty()) return;
  size_t shown = 0;
  if (i >= 0 && static_cast<size_t>(i) < items.size()) {
    shown = static_cast<size_t>(i);
  } else {
    engine::Log::Warning(engine::Str("Outfit: ", what, " ", i, " is not among its ", items.size(),
                                     " variants; showing variant 0"));
  }
  for (size_t k = 0; k < items.size(); ++k)
    if (k != shown && items[k]) items[k]->SetActive(false);
  if (items[shown]) items[shown]->SetActive(true);
}

void Tint(const engine::AssetRef<engine::Material>& material, const engine::Color& color) {
  if (material) material->SetColor("_DiffuseColor", color);
}

}  // namespace

void Player_Customize::Collect() {
  // The lists are filled once, so children added to the parents afterwards are not picked up.
  if (collected_) return;
  collected_ = true;
  hatItems_ = Children(HATs);
  maskItems_ = Children(MASKs);
}

const std::vector<Ref<GameObject>>& Player_Customize::HatItems() {
  Collect();
  return hatItems_;
}

const std::vector<Ref<GameObject>>& Player_Customize::MaskItems() {
  Collect();
  return maskItems_;
}

void Player_Customize::Start() {
  Collect();
  ChangeTopColor(OutfitColors::Stored(SavedKeys::kPlayerTopColor, OutfitColors::kWhite));
  ChangePantColor(OutfitColors::Stored(SavedKeys::kPlayerPantColor, OutfitColors::kWhite));
  ChangeShoeColor(OutfitColors::Stored(SavedKeys::kPlayerShoeColor, OutfitColors::kWhite));
  ChangeHATs(DATA::GetInt(SavedKeys::kPlayerHat));
  ChangeMASKs(DATA::GetInt(SavedKeys::kPlayerMask));
}

void Player_Customize::ChangeHATs(int i) { ShowOne(HatItems(), i, "hat"); }
void Player_Customize::ChangeMASKs(int i) { ShowOne(MaskItems(), i, "mask"); }
void Player_Customize::ChangeTopColor(const engine::Color& color) { Tint(TopMaterial, color); }
void Player_Customize::ChangePantColor(const engine::Color& color) { Tint(PantMaterial, color); }
void Player_Customize::ChangeShoeColor(const engine::Color& color) { Tint(ShoeMaterial, color); }

}  // namespace game
