/*
 * Walks the bike list, pointing the HUD at each bike that has a BikeControl and switching on its
 * input.
 */
#include "vehicles/bike/BikeSwitch.h"

#include "vehicles/bike/BikeCamera.h"
#include "vehicles/bike/BikeControl.h"

namespace game {

void BikeSwitch::CurrentBikeActive(int index) {
  if (index != 0) return;
  BikeCamera* hud = MyCamera ? MyCamera->GetComponent<BikeCamera>() : nullptr;
  for (const auto& ref : Bikes) {
    engine::GameObject* bike = ref.Get();
    BikeControl* control = bike ? bike->GetComponent<BikeControl>() : nullptr;
    if (control == nullptr) continue;
    // Control is given even without a HUD; each pass overwrites the HUD's fields.
    if (hud != nullptr) {
      hud->target = bike;
      hud->Switch = 0;
      hud->cameraSwitchView = control->bikeSetting.cameraSwitchView;
      hud->BikerMan = control->bikeSetting.bikerMan;
    }
    control->activeControl = true;
  }
}

}  // namespace game
