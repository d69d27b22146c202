#pragma once
// A part page of the customisation screen: next and previous step through the variants
// of one part on the shown car, and every step installs the variant at once, free: the
// shown variant is marked owned ("CAR_" + car + suffix + variant), stored as installed
// ("CAR_" + car + suffix) and labelled counted from 1. The last variant shown is the one
// the car keeps. The tuning screen calls CurrentItemChosed each time the tab opens.
//
// The pages differ by their row of PartPages(): the part, its saved suffix, its number of
// variants and the look operation that shows one. The siren and horn pages have no look
// operation: their listen button plays the shown variant's clip on the page's own audio
// source, and a siren step stops it; the siren page shows SilentText on variant 0. The
// light-bar page switches the shown bars on so they blink, and off again when the player
// goes back to the tabs.
//
// Scene data ("Garage"): on an object that stays active (the tuning screen reaches it by
// message while its page is hidden).
//   part          which page this is
//   CarSelection  the car picker, whose shown car the page dresses
//   NextOption, PrevOption   objects with the next and previous buttons
//   BuyOption     the page's buy button, kept hidden
//   IndexState    Text: the variant number (not on the plate-frame page)
//   ActivePelak   the plate-frame page's plates on/off button
//   PlayHorn      siren and horn pages: the listen button
//   SilentText    siren page: the "no siren" label
//   Horns         siren and horn pages: a clip per variant, on an AudioSource of this object
// Messages: "CurrentItemChosed", "DeactiveAllFlaresWhenInGarageBackToCustomization".
#include <span>
#include <string_view>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class CarSelectionV3;
class Customizeation_V3;

enum class PartPage {
  RingPurchase,
  SpoilerPurchase,
  HoodPurchase,
  RoofPurchase,
  EgzozPurchase,
  BokselBandPurchase,
  DecalPurchase,
  BehindWindowPurchase,
  EmojiPurchase,
  AvizAynehPurchase,
  FarmoonCoverPurchase,
  GhabPelakPurchase,
  PolicyLightPurchase,
  PolicySirenPurchase,
  HornPurchase,
};

struct PartPageRow {
  PartPage page;
  std::string_view suffix;
  int variants;
  void (Customizeation_V3::*show)(int);
};

// Every part page, in PartPage order.
std::span<const PartPageRow> PartPages();

class PartPurchase final : public engine::Component {
  ENGINE_COMPONENT(PartPurchase)

 public:
  PartPage part = PartPage::RingPurchase;
  engine::Ref<CarSelectionV3> CarSelection;
  engine::Ref<engine::GameObject> NextOption, PrevOption, BuyOption;
  engine::Ref<engine::Text> IndexState;
  engine::Ref<engine::Button> ActivePelak;
  engine::Ref<engine::Button> PlayHorn;
  engine::Ref<engine::GameObject> SilentText;
  std::vector<engine::AssetRef<engine::AudioClip>> Horns;

  void Fields(engine::FieldVisitor& v) override;

  // Loads the shown car's installed variant and shows it.
  void CurrentItemChosed();
  void NextItem();
  void PreviousItem();
  // Marks, stores and labels the shown variant.
  void UpdateUI();
  // The plates of the shown car off, or on again ("CAR_" + car + "_ActivatePelak").
  void TogglePlates();
  // Siren and horn pages: plays the shown variant's clip on the page's source.
  void PlayPreview();
  // Light-bar page: every bar of the shown car off, shown or not.
  void DeactiveAllFlaresWhenInGarageBackToCustomization();

  int index() const { return index_; }
  const PartPageRow& Row() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Customizeation_V3* ShownLook() const;
  void ShowOnCar();
  bool Listens() const { return part == PartPage::PolicySirenPurchase || part == PartPage::HornPurchase; }
  void StopPreview();
  void LightBars();

  int index_ = 0;
};

}  // namespace game
