/*
 * Applies the saved switch to the bar object once, at start.
 */
#include "garage/splash/TaqController.h"

#include "shell/save/DATA.h"

namespace game {

void TaqController::Start() { Bar(DATA::GetBool(kRoofBarKey)); }

void TaqController::Bar(bool on) {
  if (Taq) Taq->SetActive(on);
}

}  // namespace game
