/*
 * Writes the clicked choice to the preference store and then repaints both images from what the
 * store holds, so the colours follow the stored value and not the click.
 */
#include "shell/ui/PlainSwitch.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/ui/SwitchColors.h"

namespace game {

void PlainSwitch::Awake() {
  OnMessage("ON_CLICK", [this] { ON_CLICK(); });
  OnMessage("OFF_CLICK", [this] { OFF_CLICK(); });
}

void PlainSwitch::Start() { Refresh(); }

void PlainSwitch::ON_CLICK() {
  Set(kOn);
  Refresh();
}

void PlainSwitch::OFF_CLICK() {
  Set(kOff);
  Refresh();
}

void PlainSwitch::Set(int value) {
  // key_ is only a view, so the text it was built from must outlive the switch.
  engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store().SetInt(key_, value);
}

void PlainSwitch::Refresh() {
  // Only kOn counts as running; a stored value other than 0 shows OFF as chosen.
  const bool running =
      engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store().GetInt(key_) == kOn;
  if (ON) ON->color = running ? SwitchColors::kActive : SwitchColors::kInactive;
  if (OFF) OFF->color = running ? SwitchColors::kInactive : SwitchColors::kActive;
}

}  // namespace game
