/*
 * Sends a click where its type points. The camera change runs once and returns, as it concerns no
 * tank; the other types go through the tanks found at the moment of the click and skip those whose
 * controller is disabled.
 */
#include "vehicles/tank/Tormund_UIDashboardButton.h"

#include "engine/core/Find.h"
#include "vehicles/tank/Tormund_MainCamera.h"
#include "vehicles/tank/Tormund_TankController.h"

namespace game {

void Tormund_UIDashboardButton::OnClicked() {
  if (_buttonType == ButtonType::ChangeCamera) {
    if (auto* camera = engine::FindObjectOfType<Tormund_MainCamera>()) camera->ChangeCamera();
    return;
  }
  for (Tormund_TankController* tank : engine::FindObjectsOfType<Tormund_TankController>()) {
    if (!tank->Enabled()) continue;
    const bool controllable = tank->canControl && !tank->externalController;
    switch (_buttonType) {
      case ButtonType::Fire:
        if (controllable) tank->gameObject().SendMessage("Fire");
        break;
      case ButtonType::Start:
        if (controllable) tank->SetEngine(!tank->engineRunning);
        break;
      // Not tied to controllable: an enabled tank under an external controller switches its lights
      // too.
      case ButtonType::Headlights:
        tank->headLightsOn = !tank->headLightsOn;
        break;
      case ButtonType::ChangeAmmunation:
        if (controllable) tank->gameObject().SendMessage("ChangeAmmunation");
        break;
      case ButtonType::ChangeCamera:
        break;
    }
  }
}

}  // namespace game
