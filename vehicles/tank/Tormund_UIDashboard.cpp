#include "vehicles/tank/Tormund_UIDashboard.h"

#include "vehicles/tank/Tormund_Settings.h"

namespace game {

using Settings = Tormund_Settings;

void Tormund_UIDashboard::Awake() {
  const Settings& settings = Settings::Instance();
  if (settings.uiType == Settings::UIType::None) {
    gameObject().SetActive(false);
    return;
  }
  if (engine::GameObject* controls = mobileControllers.Get())
    controls->SetActive(settings.controllerType == Settings::ControllerType::Mobile);
}

void Tormund_UIDashboard::OnEnable() {
  Tormund_TankController::OnTormundSpawned.Subscribe(this, [this](Tormund_TankController* tank) { tank_ = tank; });
}

void Tormund_UIDashboard::OnDisable() { Tormund_TankController::OnTormundSpawned.Unsubscribe(this); }

void Tormund_UIDashboard::LateUpdate() {
  const Tormund_TankController* tank = tank_.Get();
  const bool driven = tank != nullptr && tank->canControl && tank->Enabled() && tank->gameObject().ActiveInHierarchy();
  engine::GameObject* root = UIRoot.Get();
  if (root == nullptr) return;
  if (!driven && disableUIWhenNoVehicle) {
    if (root->ActiveSelf()) root->SetActive(false);
  } else if (!root->ActiveSelf()) {
    root->SetActive(true);
  }
}

}  // namespace game
