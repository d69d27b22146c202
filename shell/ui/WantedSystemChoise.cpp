/*
 * Answers the two button messages by writing kOn or kOff under the wanted preference and
 * refreshing the images after the write. Start refreshes too, so the stored choice shows before a
 * click.
 */
#include "shell/ui/WantedSystemChoise.h"

#include "shell/save/SavedKeys.h"
#include "shell/ui/PlainSwitch.h"

namespace game {

void WantedSystemChoise::Awake() {
  OnMessage("ON_CLICK", [this] { ON_CLICK(); });
  OnMessage("OFF_CLICK", [this] { OFF_CLICK(); });
}

void WantedSystemChoise::Start() { Refresh(); }

void WantedSystemChoise::ON_CLICK() {
  PlainSwitch::Set(PlainKeys::kActiveWanted, PlainSwitch::kOn);
  Refresh();
}

void WantedSystemChoise::OFF_CLICK() {
  PlainSwitch::Set(PlainKeys::kActiveWanted, PlainSwitch::kOff);
  Refresh();
}

void WantedSystemChoise::Refresh() { PlainSwitch::Refresh(PlainKeys::kActiveWanted, ON, OFF); }

}  // namespace game
