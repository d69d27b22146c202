#include "character/hud/GameManagerAndUI.h"

#include "character/controller/ThirdPersonController.h"
#include "engine/core/Find.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

void GameManagerAndUI::Fields(engine::FieldVisitor& v) {
  FIELD(v, PlayerCharacter);
  FIELD(v, IsMobile);
  FIELD(v, HiddenAllUiWhenDie);
  FIELD(v, DisplayWeaponInformation);
  FIELD(v, All_UI);
  FIELD(v, MobileUIPanel);
  FIELD(v, MobileButtonsPanel);
  FIELD(v, Crosshair);
  FIELD(v, WeaponName);
  FIELD(v, Fist);
}

void GameManagerAndUI::Awake() {
  if (const Dravik_Settings* settings = Dravik_Settings::Instance())
    IsMobile = IsMobile || settings->controllerType == Dravik_Settings::ControllerType::Mobile;
}

void GameManagerAndUI::Start() {
  if (!PlayerCharacter) PlayerCharacter = engine::FindObjectOfType<ThirdPersonController>(true);
  if (MobileUIPanel) MobileUIPanel->SetActive(IsMobile);
  if (MobileButtonsPanel) MobileButtonsPanel->SetActive(IsMobile);
}

void GameManagerAndUI::Update() {
  if (Crosshair && Crosshair->gameObject().ActiveSelf()) Crosshair->gameObject().SetActive(false);
  if (DisplayWeaponInformation && WeaponName && Fist && WeaponName->text() != Fist->text()) WeaponName->SetText(Fist->text());
  if (HiddenAllUiWhenDie && All_UI && PlayerCharacter && PlayerCharacter->IsDead && All_UI->ActiveSelf())
    All_UI->SetActive(false);
}

}  // namespace game
