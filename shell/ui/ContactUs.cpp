/*
 * Turns the three button messages into calls on the active device bridge: two open a link taken
 * from the scene data, the third asks the device to quit.
 */
#include "shell/ui/ContactUs.h"

#include "engine/platform/DeviceBridge.h"

namespace game {

void ContactUs::Awake() {
  OnMessage("RateClick", [this] { RateClick(); });
  OnMessage("OpenOtherGames", [this] { OpenOtherGames(); });
  OnMessage("ExitClick", [this] { ExitClick(); });
}

bool ContactUs::RateClick() { return engine::DeviceBridge::Active().OpenStorePage(RateLink); }

bool ContactUs::OpenOtherGames() {
  // Any BuildStore other than Second falls back to the first store's page.
  return engine::DeviceBridge::Active().OpenStorePage(BuildStore == AppStore::Second ? SecondStoreGames
                                                                                     : FirstStoreGames);
}

void ContactUs::ExitClick() { engine::DeviceBridge::Active().RequestQuit(); }

}  // namespace game
