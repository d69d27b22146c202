/*
 * Loads the saved flag once at Start to decide whether the box stays visible; the button's message
 * sets that flag and hides the box immediately.
 */
#include "world/park/ParkingHelpBox.h"

#include "engine/core/GameObject.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void ParkingHelpBox::Awake() {
  OnMessage("Ok_I_Agreed", [this] { Ok_I_Agreed(); });
}

void ParkingHelpBox::Start() {
  if (DATA::GetBool(SavedKeys::kParkingHelpBox)) gameObject().SetActive(false);
}

void ParkingHelpBox::Ok_I_Agreed() {
  DATA::SetBool(SavedKeys::kParkingHelpBox, true);
  gameObject().SetActive(false);
}

}  // namespace game
