/*
 * Drives the on-foot HUD from the player character's state. Awake settles IsMobile before Start
 * uses it to switch the touch panels; Update then reads the weapon in use each frame and pushes it
 * into whichever widgets are assigned, any of which may be unset.
 */
#include "character/hud/GameManagerAndUI.h"

#include "character/controller/ThirdPersonController.h"
#include "character/weapons/Weapon.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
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
  FIELD(v, FistOrBulletImage);
  FIELD(v, FistIcon);
  FIELD(v, BulletIcon);
  FIELD(v, ScaleCrosshairWithPrecision);
  FIELD(v, CrosshairSensibility);
  FIELD(v, SelectedWeaponImage);
  FIELD(v, WeaponsIcon);
  FIELD(v, AmmoText);
  FIELD(v, ScopeOverlay);
  FIELD(v, ScopeImage);
}

void GameManagerAndUI::Awake() {
  // The settings can only turn mobile mode on: an IsMobile already set in the scene stays set
  // whatever the controller type.
  if (const Dravik_Settings* settings = Dravik_Settings::Instance())
    IsMobile = IsMobile || settings->controllerType == Dravik_Settings::ControllerType::Mobile;
}

void GameManagerAndUI::Start() {
  if (!PlayerCharacter) PlayerCharacter = engine::FindObjectOfType<ThirdPersonController>(true);
  if (MobileUIPanel) MobileUIPanel->SetActive(IsMobile);
  if (MobileButtonsPanel) MobileButtonsPanel->SetActive(IsMobile);
  if (Crosshair) {
    // The starting scale is the size the crosshair shrinks back to. Only its x is used later, so
    // the crosshair is scaled evenly on all axes.
    CrosshairBaseScale = Crosshair->transform().LocalScale();
    CrosshairScale = CrosshairBaseScale.x;
  }
}

void GameManagerAndUI::Update() {
  UpdateWeaponHud();
  if (HiddenAllUiWhenDie && All_UI && PlayerCharacter && PlayerCharacter->IsDead && All_UI->ActiveSelf())
    All_UI->SetActive(false);
}

void GameManagerAndUI::UpdateWeaponHud() {
  const Weapon* weapon = PlayerCharacter ? PlayerCharacter->WeaponInUse.Get() : nullptr;
  const auto setText = [](const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text && text->text() != value) text->SetText(value);
  };
  // The scope carries its own cross.
  const bool scoped = weapon != nullptr && PlayerCharacter->IsAiming && weapon->AimMode == WeaponAimMode::Scope &&
                      weapon->ScopeTexture;
  if (ScopeOverlay && ScopeOverlay->ActiveSelf() != scoped) ScopeOverlay->SetActive(scoped);
  if (scoped && ScopeImage) ScopeImage->sprite = weapon->ScopeTexture;
  if (Crosshair) {
    if (ScaleCrosshairWithPrecision) {
      // The scale eases back to its base while the spread pushes it out again, and it settles
      // where the two balance. At 60 frames per second the easing removes 1/12 of the excess each
      // frame; a spread of 0.1 at sensibility 0.15 adds 0.045, so the crosshair rests about 0.5
      // above its base.
      CrosshairScale = engine::math::Lerp(CrosshairScale, CrosshairBaseScale.x, 5 * engine::Time::DeltaTime());
      Crosshair->transform().SetLocalScale(engine::Vec3(CrosshairScale));
      if (weapon != nullptr) CrosshairScale += weapon->ShotErrorProbability * 3 * CrosshairSensibility;
    }
    const bool crosshair = weapon != nullptr && !scoped;
    if (Crosshair->gameObject().ActiveSelf() != crosshair) Crosshair->gameObject().SetActive(crosshair);
  }
  if (FistOrBulletImage) FistOrBulletImage->sprite = weapon != nullptr ? BulletIcon : FistIcon;
  if (AmmoText) {
    AmmoText->gameObject().SetActive(weapon != nullptr);
    if (weapon != nullptr)
      setText(AmmoText, std::to_string(weapon->BulletsAmounts) + " / " + std::to_string(weapon->TotalBullets));
  }
  // This switch covers just the name and the weapon icon; the scope, crosshair and cartridges
  // above are updated regardless.
  if (!DisplayWeaponInformation) return;
  if (weapon == nullptr) {
    if (Fist) setText(WeaponName, Fist->text());
    LastIconIndex = 0;
  } else {
    // A weapon whose id has no icon still gets its name shown, but the icon stays at the last
    // valid index.
    setText(WeaponName, weapon->WeaponName);
    // Icon 0 is the fist: weapon n shows icon n + 1.
    if (weapon->WeaponSwitchID + 1 < static_cast<int>(WeaponsIcon.size()) && weapon->WeaponSwitchID >= 0)
      LastIconIndex = weapon->WeaponSwitchID + 1;
  }
  // With an empty icon list even the fist's index 0 is out of range, so the image is left alone.
  if (SelectedWeaponImage && LastIconIndex < static_cast<int>(WeaponsIcon.size()))
    SelectedWeaponImage->sprite = WeaponsIcon[static_cast<size_t>(LastIconIndex)];
}

}  // namespace game
