/*
 * Passes a click or the ExitWhenDie message on to the manager's Interact, and does nothing while
 * the manager holds no character player.
 */
#include "vehicles/enterexit/Zelmar_UIInteractionButton.h"

#include "vehicles/enterexit/Zelmar_EnterExitManager.h"

namespace game {

void Zelmar_UIInteractionButton::Awake() {
  OnMessage("ExitWhenDie", [this] { ExitWhenDie(); });
}

void Zelmar_UIInteractionButton::Press() {
  Zelmar_EnterExitManager* manager = Zelmar_EnterExitManager::Instance();
  if (manager->ZelmarCharacterPlayer.characterPlayer) manager->Interact();
}

}  // namespace game
