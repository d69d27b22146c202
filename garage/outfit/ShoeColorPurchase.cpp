/*
 * Connects the shoe colour page to the character: page_ hands colours to Change, which passes them
 * on to Player_Customize.
 */
#include "garage/outfit/ShoeColorPurchase.h"

#include "garage/camera/CameraSwitch.h"
#include "garage/outfit/Player_Customize.h"
#include "garage/shops/CUIColorPicker.h"

namespace game {

void ShoeColorPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void ShoeColorPurchase::Start() {
  if (FindPlayerByCameraGarage && FindPlayerByCameraGarage->Player)
    Character = FindPlayerByCameraGarage->Player->GetComponent<Player_Customize>();
  // Character is looked up first, so a colour handed over while the page opens can already reach
  // it.
  CurrentItemChosed();
}

void ShoeColorPurchase::CurrentItemChosed() {
  page_.Open(Result, CUI, [this](const engine::Color& color) { Change(color); });
}

void ShoeColorPurchase::Update() {
  page_.Keep(Result, [this](const engine::Color& color) { Change(color); });
}

void ShoeColorPurchase::Change(const engine::Color& color) {
  // Without a character the colour is dropped.
  if (Character) Character->ChangeShoeColor(color);
}

}  // namespace game
