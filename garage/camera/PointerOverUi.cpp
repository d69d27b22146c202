#include "garage/camera/PointerOverUi.h"

#include "engine/ui/EventSystem.h"

namespace game {

bool PointerOverUi() {
  // Pointer -1 asks about the mouse and every touch at once.
  const engine::EventSystem* events = engine::EventSystem::current();
  return events != nullptr && events->IsPointerOverGameObject(-1);
}

}  // namespace game
