#include "garage/outfit/OutfitColorPage.h"

#include "garage/camera/CameraSwitch.h"
#include "garage/outfit/OutfitColors.h"
#include "garage/outfit/Player_Customize.h"
#include "garage/shops/CUIColorPicker.h"
#include "shell/save/DATA.h"

namespace game {

void OutfitColorPage::Fields(engine::FieldVisitor& v) {
  FIELD(v, FindPlayerByCameraGarage);
  FIELD(v, Result);
  FIELD(v, CUI);
}

void OutfitColorPage::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void OutfitColorPage::Start() {
  if (FindPlayerByCameraGarage && FindPlayerByCameraGarage->Player)
    Character = FindPlayerByCameraGarage->Player->GetComponent<Player_Customize>();
  CurrentItemChosed();
}

void OutfitColorPage::CurrentItemChosed() {
  const engine::Color color = OutfitColors::Stored(key_, OutfitColors::kWhite);
  if (Result) Result->color = color;
  if (Character) Wear(*Character, color);
  if (CUIColorPicker* picker = CUI.Get()) picker->SetColor(color);
}

void OutfitColorPage::Update() {
  if (!Result) return;
  if (Character) Wear(*Character, Result->color);
  DATA::SetColor(key_, Result->color);
}

}  // namespace game
