/*
 * Passes each drag event to the active player camera, if there is one, and keeps dragging true
 * until the drag ends.
 */
#include "vehicle/hud/Dravik_UIDrag.h"

#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void Dravik_UIDrag::OnDrag(engine::PointerEventData& data) {
  dragging = true;
  if (Dravik_Camera* camera = Dravik_SceneManager::Instance()->activePlayerCamera.Get()) camera->OnDrag(data);
}

void Dravik_UIDrag::OnEndDrag(engine::PointerEventData&) { dragging = false; }

}  // namespace game
