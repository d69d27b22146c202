/*
 * Links the outfit page's controls, the save and the character. CurrentItemChosed loads everything
 * from the save into the controls and must run before any step or frame, because UpdateUI and
 * Update write the controls' state back over the save. Carousel steps go through Step, the
 * character and UpdateUI; colours and toggles have no listeners here, and Update polls them
 * instead. Without a character, loading, stepping and polling all do nothing, so the save stays as
 * it was.
 */
#include "garage/outfit/PlayerCustomizeHandlerV2.h"

#include <functional>

#include "engine/platform/NumberText.h"
#include "engine/ui/Button.h"
#include "garage/outfit/OutfitColors.h"
#include "garage/outfit/PlayerCustomizeV2.h"
#include "garage/shops/CUIColorPicker.h"
#include "shell/save/DATA.h"

namespace game {
namespace {

// The next or previous variant of a list of `count`, wrapping round; a number outside the
// list (an edited save) starts again from variant 0.
int Step(int index, int delta, size_t count) {
  if (count == 0) return 0;
  const int n = static_cast<int>(count);
  if (index < 0 || index >= n) return 0;
  const int next = index + delta;
  // Of 5 variants, 4 + 1 gives 5 and wraps to 0, and 0 - 1 gives -1 and wraps to 4. This fits
  // steps of one only: a larger overshoot is not carried over.
  return next >= n ? 0 : next < 0 ? n - 1 : next;
}

// Reads a saved variant number, or 0 when it lies outside the list. An empty list also gives 0,
// since no number is below a count of 0.
int Stored(const std::string& key, size_t count) {
  const int i = DATA::GetInt(key);
  return i >= 0 && static_cast<size_t>(i) < count ? i : 0;
}

// Adds the action to the holder's button; a missing holder or button just leaves that control
// dead. Listeners add up, so wiring a button twice would make one press step twice.
void Wire(const engine::Ref<engine::GameObject>& holder, std::function<void()> action) {
  if (!holder) return;
  if (auto* button = holder->GetComponent<engine::Button>()) button->onClick.AddListener(std::move(action));
}

void Label(const engine::Ref<engine::Text>& label, int index) {
  if (label) label->SetText(engine::NumberText::FromInt(index + 1));
}

}  // namespace

// The save keys are fields as well. PlayerCustomizeV2::ApplySavedOutfit reads the SavedKeys
// constants directly, so a key changed here alone would store choices that the character does not
// load on waking.
void PlayerCustomizeHandlerV2::Fields(engine::FieldVisitor& v) {
  FIELD(v, PlayerCustomizev2);
  FIELD(v, JACKTS_PREFS);
  FIELD(v, JACKTS_NextOption);
  FIELD(v, JACKTS_PrevOption);
  FIELD(v, JACKTS_IndexState);
  FIELD(v, PAANTS_PREFS);
  FIELD(v, PAANTS_NextOption);
  FIELD(v, PAANTS_PrevOption);
  FIELD(v, PAANTS_IndexState);
  FIELD(v, SHOOES_PREFS);
  FIELD(v, SHOOES_NextOption);
  FIELD(v, SHOOES_PrevOption);
  FIELD(v, SHOOES_IndexState);
  FIELD(v, TATTOO_PREFS);
  FIELD(v, TATTOO_NextOption);
  FIELD(v, TATTOO_PrevOption);
  FIELD(v, TATTOO_IndexState);
  FIELD(v, Necklace_PREFS);
  FIELD(v, Watch_PREFS);
  FIELD(v, Glass_PREFS);
  FIELD(v, Glove_PREFS);
  FIELD(v, Cyber_PREFS);
  FIELD(v, Necklace);
  FIELD(v, Watch);
  FIELD(v, Glass);
  FIELD(v, Glove);
  FIELD(v, Cyber);
  FIELD(v, HAAIRCOLOR_PREFS);
  FIELD(v, HAAIRCOLOR_Result);
  FIELD(v, HAAIRCOLOR_CUI);
  FIELD(v, BEEAREDCOLOR_PREFS);
  FIELD(v, BEEAREDCOLOR_Result);
  FIELD(v, BEEAREDCOLOR_CUI);
  FIELD(v, JACKTSCOLOR_PREFS);
  FIELD(v, JACKTSCOLOR_Result);
  FIELD(v, JACKTSCOLOR_CUI);
}

void PlayerCustomizeHandlerV2::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void PlayerCustomizeHandlerV2::Start() {
  Wire(JACKTS_PrevOption, [this] { PreviousJacket(); });
  Wire(JACKTS_NextOption, [this] { NextJacket(); });
  Wire(PAANTS_PrevOption, [this] { PreviousPants(); });
  Wire(PAANTS_NextOption, [this] { NextPants(); });
  Wire(SHOOES_PrevOption, [this] { PreviousShoes(); });
  Wire(SHOOES_NextOption, [this] { NextShoes(); });
  Wire(TATTOO_PrevOption, [this] { PreviousTattoo(); });
  Wire(TATTOO_NextOption, [this] { NextTattoo(); });
  CurrentItemChosed();
}

// Loads the whole page from the save, at the start and again on each message. It can be repeated
// freely, as it adds no listeners.
void PlayerCustomizeHandlerV2::CurrentItemChosed() {
  PlayerCustomizeV2* character = PlayerCustomizev2.Get();
  if (character == nullptr) return;
  // The numbers are brought into range before the character sees them: a saved 12 with 5 jackets
  // becomes 0, and UpdateUI at the end writes that 0 back.
  JACKTS_index_ = Stored(JACKTS_PREFS, character->Jackets.size());
  PAANTS_index_ = Stored(PAANTS_PREFS, character->Pants.size());
  SHOOES_index_ = Stored(SHOOES_PREFS, character->Shoes.size());
  TATTOO_index_ = Stored(TATTOO_PREFS, character->Tattoo.size());
  character->Change_Jackets(JACKTS_index_);
  character->Change_Pants(PAANTS_index_);
  character->Change_Shoes(SHOOES_index_);
  character->Change_Tattoo(TATTOO_index_);
  // Fills one colour's swatch and picker and returns the colour for the character. The swatch has
  // to be set here, because Update stores whatever it shows on the next frame.
  const auto open = [](const std::string& key, const engine::Color& fallback, const engine::Ref<engine::Image>& result,
                       const engine::Ref<CUIColorPicker>& picker) {
    const engine::Color color = OutfitColors::Stored(key, fallback);
    if (result) result->color = color;
    if (picker) picker->SetColor(color);
    return color;
  };
  character->Change_HairColor(open(HAAIRCOLOR_PREFS, OutfitColors::kGrey, HAAIRCOLOR_Result, HAAIRCOLOR_CUI));
  character->Change_BearedColor(open(BEEAREDCOLOR_PREFS, OutfitColors::kGrey, BEEAREDCOLOR_Result, BEEAREDCOLOR_CUI));
  character->Change_JacketColor(open(JACKTSCOLOR_PREFS, OutfitColors::kWhite, JACKTSCOLOR_Result, JACKTSCOLOR_CUI));
  // Sets the toggles without firing their change listeners. The character gets the accessories
  // from Update, which reads the toggles.
  for (const auto& [toggle, key] : {std::pair{&Necklace, &Necklace_PREFS}, {&Watch, &Watch_PREFS},
                                    {&Glass, &Glass_PREFS}, {&Glove, &Glove_PREFS}, {&Cyber, &Cyber_PREFS}})
    if (*toggle) (*toggle)->SetIsOnWithoutNotify(DATA::GetBool(*key));
  UpdateUI();
}

void PlayerCustomizeHandlerV2::PreviousJacket() {
  // The list's length comes from the character, so without one there is nothing to step through.
  if (!PlayerCustomizev2) return;
  JACKTS_index_ = Step(JACKTS_index_, -1, PlayerCustomizev2->Jackets.size());
  PlayerCustomizev2->Change_Jackets(JACKTS_index_);
  UpdateUI();
}

void PlayerCustomizeHandlerV2::NextJacket() {
  if (!PlayerCustomizev2) return;
  JACKTS_index_ = Step(JACKTS_index_, 1, PlayerCustomizev2->Jackets.size());
  PlayerCustomizev2->Change_Jackets(JACKTS_index_);
  UpdateUI();
}

void PlayerCustomizeHandlerV2::PreviousPants() {
  if (!PlayerCustomizev2) return;
  // From variant 0 of 3 this goes to 2, and the label then reads 3.
  PAANTS_index_ = Step(PAANTS_index_, -1, PlayerCustomizev2->Pants.size());
  PlayerCustomizev2->Change_Pants(PAANTS_index_);
  UpdateUI();
}

void PlayerCustomizeHandlerV2::NextPants() {
  if (!PlayerCustomizev2) return;
  PAANTS_index_ = Step(PAANTS_index_, 1, PlayerCustomizev2->Pants.size());
  PlayerCustomizev2->Change_Pants(PAANTS_index_);
  UpdateUI();
}

void PlayerCustomizeHandlerV2::PreviousShoes() {
  if (!PlayerCustomizev2) return;
  SHOOES_index_ = Step(SHOOES_index_, -1, PlayerCustomizev2->Shoes.size());
  PlayerCustomizev2->Change_Shoes(SHOOES_index_);
  UpdateUI();
}

void PlayerCustomizeHandlerV2::NextShoes() {
  if (!PlayerCustomizev2) return;
  // With a single pair, 0 + 1 wraps back to 0 and the same pair is put on again.
  SHOOES_index_ = Step(SHOOES_index_, 1, PlayerCustomizev2->Shoes.size());
  PlayerCustomizev2->Change_Shoes(SHOOES_index_);
  UpdateUI();
}

void PlayerCustomizeHandlerV2::PreviousTattoo() {
  if (!PlayerCustomizev2) return;
  TATTOO_index_ = Step(TATTOO_index_, -1, PlayerCustomizev2->Tattoo.size());
  // A tattoo is a texture on the skin material, not an object. With no such material the look
  // stays, but the number still moves and is stored.
  PlayerCustomizev2->Change_Tattoo(TATTOO_index_);
  UpdateUI();
}

void PlayerCustomizeHandlerV2::NextTattoo() {
  if (!PlayerCustomizev2) return;
  TATTOO_index_ = Step(TATTOO_index_, 1, PlayerCustomizev2->Tattoo.size());
  PlayerCustomizev2->Change_Tattoo(TATTOO_index_);
  UpdateUI();
}

// Stores and labels all four numbers, not just the one that moved, so all four must have been
// loaded before the first step; otherwise the others would be saved as 0.
void PlayerCustomizeHandlerV2::UpdateUI() {
  DATA::SetInt(JACKTS_PREFS, JACKTS_index_);
  DATA::SetInt(PAANTS_PREFS, PAANTS_index_);
  DATA::SetInt(SHOOES_PREFS, SHOOES_index_);
  DATA::SetInt(TATTOO_PREFS, TATTOO_index_);
  Label(JACKTS_IndexState, JACKTS_index_);
  Label(PAANTS_IndexState, PAANTS_index_);
  Label(SHOOES_IndexState, SHOOES_index_);
  Label(TATTOO_IndexState, TATTOO_index_);
}

void PlayerCustomizeHandlerV2::Update() {
  PlayerCustomizeV2* character = PlayerCustomizev2.Get();
  if (character == nullptr) return;
  // A missing swatch skips both the character and the save, so that colour keeps its stored value.
  // The same holds for the two below.
  if (HAAIRCOLOR_Result) {
    character->Change_HairColor(HAAIRCOLOR_Result->color);
    DATA::SetColor(HAAIRCOLOR_PREFS, HAAIRCOLOR_Result->color);
  }
  if (BEEAREDCOLOR_Result) {
    character->Change_BearedColor(BEEAREDCOLOR_Result->color);
    DATA::SetColor(BEEAREDCOLOR_PREFS, BEEAREDCOLOR_Result->color);
  }
  if (JACKTSCOLOR_Result) {
    character->Change_JacketColor(JACKTSCOLOR_Result->color);
    DATA::SetColor(JACKTSCOLOR_PREFS, JACKTSCOLOR_Result->color);
  }
  // A missing toggle counts as off, so the character goes without that piece.
  const bool necklace = Necklace && Necklace->isOn(), watch = Watch && Watch->isOn(), glass = Glass && Glass->isOn(),
             glove = Glove && Glove->isOn(), cyber = Cyber && Cyber->isOn();
  character->Active_Necklace(necklace);
  character->Active_Watch(watch);
  character->Active_Glass(glass);
  character->Active_Glove(glove);
  character->Active_Cyber(cyber);
  // Stored only where the toggle exists, so a missing one does not overwrite the saved choice with
  // off.
  if (Necklace) DATA::SetBool(Necklace_PREFS, necklace);
  if (Watch) DATA::SetBool(Watch_PREFS, watch);
  if (Glass) DATA::SetBool(Glass_PREFS, glass);
  if (Glove) DATA::SetBool(Glove_PREFS, glove);
  if (Cyber) DATA::SetBool(Cyber_PREFS, cyber);
}

}  // namespace game
