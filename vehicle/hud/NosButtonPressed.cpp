/*
 * Forwards the release of the button to SaveLastNos, or does nothing when Buttons is unassigned.
 */
#include "vehicle/hud/NosButtonPressed.h"

#include "vehicle/hud/Dravik_MobileButtons.h"

namespace game {

void NosButtonPressed::Fields(engine::FieldVisitor& v) { FIELD(v, Buttons); }

void NosButtonPressed::OnPointerUp(engine::PointerEventData&) {
  if (Buttons) Buttons->SaveLastNos();
}

}  // namespace game
