/*
 * Passes over colliders not tagged Player, asks the scene list to load the named level, and logs
 * an error when that reports failure.
 */
#include "character/props/SimpleLevelTransition.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

namespace game {

void SimpleLevelTransition::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (!engine::Runtime::Current().Scenes().LoadScene(DesiredLevelName))
    engine::Log::Error("No scene named '" + DesiredLevelName + "' to go to from " + gameObject().Name());
}

}  // namespace game
