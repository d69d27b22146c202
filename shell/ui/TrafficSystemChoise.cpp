/*
 * Answers the two button messages by writing kOn or kOff under the traffic preference and
 * refreshing the images after the write. Start refreshes too, so the stored choice shows before a
 * click.
 */
#include "shell/ui/TrafficSystemChoise.h"

#include "shell/save/SavedKeys.h"
#include "shell/ui/PlainSwitch.h"

namespace game {

void TrafficSystemChoise::Awake() {
  OnMessage("ON_CLICK", [this] { ON_CLICK(); });
  OnMessage("OFF_CLICK", [this] { OFF_CLICK(); });
}

void TrafficSystemChoise::Start() { Refresh(); }

void TrafficSystemChoise::ON_CLICK() {
  PlainSwitch::Set(PlainKeys::kActiveTraffic, PlainSwitch::kOn);
  Refresh();
}

void TrafficSystemChoise::OFF_CLICK() {
  PlainSwitch::Set(PlainKeys::kActiveTraffic, PlainSwitch::kOff);
  Refresh();
}

void TrafficSystemChoise::Refresh() { PlainSwitch::Refresh(PlainKeys::kActiveTraffic, ON, OFF); }

}  // namespace game
