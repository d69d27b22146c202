/*
 * Checks touch support once at start and activates one list while deactivating the other, skipping
 * unset entries.
 */
#include "vehicles/tank/Tormund_MobileObjectSwitcher.h"

#include "engine/input/Input.h"

namespace game {

void Tormund_MobileObjectSwitcher::Start() {
  const bool mobile = engine::Input::TouchSupported();
  for (const auto& object : objectsForMobile) {
    if (engine::GameObject* o = object.Get()) o->SetActive(mobile);
  }
  // Runs second, so it decides for an object in both lists.
  for (const auto& object : objectsForNotMobile) {
    if (engine::GameObject* o = object.Get()) o->SetActive(!mobile);
  }
}

}  // namespace game
