/*
 * Sets the sun's active state once at start from the saved night flag and quality.
 */
#include "world/time/RealTimeObjectActivator.h"

#include "engine/core/GameObject.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void RealTimeObjectActivator::Start() {
  if (!Sun) return;
  // A saved night counts as day on a map without one; at a quality other than 5 the sun then keeps
  // its scene state.
  const bool night = DATA::GetBool(SavedKeys::kIsNight) && ThisMapSupportIsNight;
  if (night) {
    Sun->SetActive(false);
  } else if (DATA::GetInt(SavedKeys::kGraphic) == kHighQuality) {
    Sun->SetActive(true);
  }
}

}  // namespace game
