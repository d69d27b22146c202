/*
 * Deactivates its own object when the "Close" message arrives.
 */
#include "world/activities/PanelCloser.h"

#include "engine/core/GameObject.h"

namespace game {

void PanelCloser::Awake() {
  OnMessage("Close", [this] { gameObject().SetActive(false); });
}

}  // namespace game
