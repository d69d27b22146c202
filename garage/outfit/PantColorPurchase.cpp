/*
 * Joins the shared colour page to the character's pants: Open and Keep decide when a colour
 * applies, and Change, handed to them as a callback, puts it on.
 */
#include "garage/outfit/PantColorPurchase.h"

#include "garage/camera/CameraSwitch.h"
#include "garage/outfit/Player_Customize.h"
#include "garage/shops/CUIColorPicker.h"

namespace game {

void PantColorPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void PantColorPurchase::Start() {
  if (FindPlayerByCameraGarage && FindPlayerByCameraGarage->Player)
    Character = FindPlayerByCameraGarage->Player->GetComponent<Player_Customize>();
  CurrentItemChosed();
}

void PantColorPurchase::CurrentItemChosed() {
  page_.Open(Result, CUI, [this](const engine::Color& color) { Change(color); });
}

void PantColorPurchase::Update() {
  page_.Keep(Result, [this](const engine::Color& color) { Change(color); });
}

void PantColorPurchase::Change(const engine::Color& color) {
  // With no character found, the page still shows and stores the colour.
  if (Character) Character->ChangePantColor(color);
}

}  // namespace game
