#pragma once
// The on-foot screen layer: tells the other on-foot parts whether the game runs with the
// touch controls (the vehicle settings' mobile controller, which --touch-controls picks),
// shows the touch panels only then, labels the empty hand and hides the HUD on death.
// The crosshair shows only with a weapon in hand; there are no weapons yet, so it stays
// hidden and the label reads Fist.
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

  void Fields(engine::FieldVisitor& v) override;
  // Before the input system reads IsMobile.
  int ExecutionOrder() const override { return -60; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
