#pragma once
// The on-foot screen layer: tells the other on-foot parts whether the game runs with the
// touch controls (the vehicle settings' mobile controller, which --touch-controls picks),
// shows the touch panels only then, shows the weapon in hand (its name, icon, cartridges
// and a crosshair that grows with its spread; the fist and no crosshair unarmed), the
// weapon's scope in place of the crosshair while aiming through one, and hides the HUD on
// death.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ThirdPersonController;

class GameManagerAndUI final : public engine::Component {
  ENGINE_COMPONENT(GameManagerAndUI)

 public:
  engine::Ref<ThirdPersonController> PlayerCharacter;  // found when unset
  bool IsMobile = false;
  bool HiddenAllUiWhenDie = true;
  bool DisplayWeaponInformation = true;
  engine::Ref<engine::GameObject> All_UI;
  engine::Ref<engine::GameObject> MobileUIPanel;
  engine::Ref<engine::GameObject> MobileButtonsPanel;
  engine::Ref<engine::Image> Crosshair;
  engine::Ref<engine::Text> WeaponName;
  engine::Ref<engine::Text> Fist;
  // The weapon in hand.
  engine::Ref<engine::Image> FistOrBulletImage;
  engine::AssetRef<engine::Sprite> FistIcon;
  engine::AssetRef<engine::Sprite> BulletIcon;
  bool ScaleCrosshairWithPrecision = true;
  float CrosshairSensibility = 0.15f;  // crosshair scale per unit of spread
  engine::Ref<engine::Image> SelectedWeaponImage;
  std::vector<engine::AssetRef<engine::Sprite>> WeaponsIcon;  // per weapon switch id
  engine::Ref<engine::Text> AmmoText;  // "magazine / reserve"
  // Shown while aiming a scoped weapon, its ScopeImage showing that weapon's scope.
  engine::Ref<engine::GameObject> ScopeOverlay;
  engine::Ref<engine::Image> ScopeImage;

  engine::Vec3 CrosshairBaseScale{1.f};
  float CrosshairScale = 1;
  int LastIconIndex = 0;

  void Fields(engine::FieldVisitor& v) override;
  // Before the input system reads IsMobile.
  int ExecutionOrder() const override { return -60; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void UpdateWeaponHud();
};

}  // namespace game
