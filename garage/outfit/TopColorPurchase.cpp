/*
 * Connects the top colour page to the character: page_ hands colours to Change, which passes them
 * on to Player_Customize.
 */
#include "garage/outfit/TopColorPurchase.h"

#include "garage/camera/CameraSwitch.h"
#include "garage/outfit/Player_Customize.h"
#include "garage/shops/CUIColorPicker.h"

namespace game {

void TopColorPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void TopColorPurchase::Start() {
  if (FindPlayerByCameraGarage && FindPlayerByCameraGarage->Player)
    Character = FindPlayerByCameraGarage->Player->GetComponent<Player_Customize>();
  // Opening comes after the lookup, so Change already has its Character if the page hands over a
  // colour at once.
  CurrentItemChosed();
}

void TopColorPurchase::CurrentItemChosed() {
  page_.Open(Result, CUI, [this](const engine::Color& color) { Change(color); });
}

void TopColorPurchase::Update() {
  page_.Keep(Result, [this](const engine::Color& color) { Change(color); });
}

void TopColorPurchase::Change(const engine::Color& color) {
  // Does nothing while no character was found.
  if (Character) Character->ChangeTopColor(color);
}

}  // namespace game
