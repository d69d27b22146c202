/*
 * Sets the drop-down on the same object to the current controller, behaviour or graphics level
 * once, in Awake; without a drop-down it does nothing, and without settings the first two fall
 * back to option 0.
 */
#include "vehicle/settings/Dravik_Useless.h"

#include "engine/render/QualitySettings.h"
#include "engine/ui/Dropdown.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

void Dravik_Useless::Awake() {
  auto* dropdown = GetComponent<engine::Dropdown>();
  if (dropdown == nullptr) return;
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  int value = 0;
  switch (useless) {
    case Useless::Controller: {
      const int controller = settings != nullptr ? static_cast<int>(settings->mobileController) : 0;
      // Guards against a number outside the four controllers: 3 stays 3, while 4 or -1 selects 0.
      value = controller >= 0 && controller <= 3 ? controller : 0;
      break;
    }
    case Useless::Behavior:
      value = settings != nullptr ? static_cast<int>(settings->behaviorType) : 0;
      break;
    case Useless::Graphics:
      value = engine::QualitySettings::GetQualityLevel();
      break;
  }
  dropdown->SetValue(value);
  dropdown->RefreshShownValue();
}

}  // namespace game
