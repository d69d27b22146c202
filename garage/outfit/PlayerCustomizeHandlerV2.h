#pragma once
// The outfit page of the garage's player-customise screen. Four carousels step the
// character's jacket, pants, shoes and tattoo (wrapping round their lists); three pickers
// colour the hair, beard and jacket; five toggles wear the necklace, watch, glasses, gloves
// and cyber piece. Everything is free and kept at once: a step stores the four variant
// numbers and labels each counted from 1; while the page is shown it puts the three result
// colours and the toggles on the character and stores them every frame.
//
// Scene data ("Garage"): on the page's panel, so its frame work runs only while it is shown.
//   PlayerCustomizev2        the garage character's PlayerCustomizeV2
//   <P>PREFS                 the key each control keeps its value under (SavedKeys)
//   <P>NextOption, <P>PrevOption   objects with the carousel's buttons
//   <P>IndexState            Text: the variant number
//     for <P> = JACKTS_, PAANTS_, SHOOES_, TATTOO_
//   Necklace, Watch, Glass, Glove, Cyber   the toggles, with <name>_PREFS their keys
//   <C>PREFS, <C>Result, <C>CUI   key, swatch Image and picker of each colour
//     for <C> = HAAIRCOLOR_, BEEAREDCOLOR_, JACKTSCOLOR_
// Message: "CurrentItemChosed".
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/save/SavedKeys.h"

namespace game {

class CUIColorPicker;
class PlayerCustomizeV2;

class PlayerCustomizeHandlerV2 final : public engine::Component {
  ENGINE_COMPONENT(PlayerCustomizeHandlerV2)

 public:
  engine::Ref<PlayerCustomizeV2> PlayerCustomizev2;
  std::string JACKTS_PREFS{SavedKeys::kPlayerJacket}, PAANTS_PREFS{SavedKeys::kPlayerPant},
      SHOOES_PREFS{SavedKeys::kPlayerShoe}, TATTOO_PREFS{SavedKeys::kPlayerTattoo};
  engine::Ref<engine::GameObject> JACKTS_NextOption, JACKTS_PrevOption, PAANTS_NextOption, PAANTS_PrevOption,
      SHOOES_NextOption, SHOOES_PrevOption, TATTOO_NextOption, TATTOO_PrevOption;
  engine::Ref<engine::Text> JACKTS_IndexState, PAANTS_IndexState, SHOOES_IndexState, TATTOO_IndexState;
  std::string Necklace_PREFS{SavedKeys::kPlayerNecklace}, Watch_PREFS{SavedKeys::kPlayerWatch},
      Glass_PREFS{SavedKeys::kPlayerGlass}, Glove_PREFS{SavedKeys::kPlayerGlove}, Cyber_PREFS{SavedKeys::kPlayerCyber};
  engine::Ref<engine::Toggle> Necklace, Watch, Glass, Glove, Cyber;
  std::string HAAIRCOLOR_PREFS{SavedKeys::kPlayerHairColor}, BEEAREDCOLOR_PREFS{SavedKeys::kPlayerBearedColor},
      JACKTSCOLOR_PREFS{SavedKeys::kPlayerJacketColor};
  engine::Ref<engine::Image> HAAIRCOLOR_Result, BEEAREDCOLOR_Result, JACKTSCOLOR_Result;
  engine::Ref<CUIColorPicker> HAAIRCOLOR_CUI, BEEAREDCOLOR_CUI, JACKTSCOLOR_CUI;

  void Fields(engine::FieldVisitor& v) override;

  void CurrentItemChosed();
  void PreviousJacket();
  void NextJacket();
  void PreviousPants();
  void NextPants();
  void PreviousShoes();
  void NextShoes();
  void PreviousTattoo();
  void NextTattoo();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void UpdateUI();

  int JACKTS_index_ = 0, PAANTS_index_ = 0, SHOOES_index_ = 0, TATTOO_index_ = 0;
};

}  // namespace game
