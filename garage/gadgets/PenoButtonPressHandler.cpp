/*
 * Turns pointer events into a held flag that the handler polls each frame; enabling and disabling
 * the button adds it to and takes it from the handler's list.
 */
#include "garage/gadgets/PenoButtonPressHandler.h"

#include "garage/gadgets/PenomaticHandler.h"

namespace game {

void PenoButtonPressHandler::Fields(engine::FieldVisitor& v) {
  FIELD(v, PenoHandler);
  FIELD(v, PenoWhat);
  FIELD(v, frontUpHeld);
  FIELD(v, frontDownHeld);
  FIELD(v, rearUpHeld);
  FIELD(v, rearDownHeld);
  FIELD(v, bothUpHeld);
  FIELD(v, bothDownHeld);
}

void PenoButtonPressHandler::OnEnable() {
  if (PenoHandler) PenoHandler->Join(*this);
}

// A button hidden while held would otherwise keep moving the car.
void PenoButtonPressHandler::OnDisable() {
  SetHeld(false);
  if (PenoHandler) PenoHandler->Leave(*this);
}

// Writes only the flag that matches PenoWhat, so PenoWhat must not change during a hold, or the
// old flag would stay set.
void PenoButtonPressHandler::SetHeld(bool held) {
  switch (PenoWhat) {
    case PenoAction::FrontUp: frontUpHeld = held; break;
    case PenoAction::FrontDown: frontDownHeld = held; break;
    case PenoAction::RearUp: rearUpHeld = held; break;
    case PenoAction::RearDown: rearDownHeld = held; break;
    case PenoAction::BothUp: bothUpHeld = held; break;
    case PenoAction::BothDown: bothDownHeld = held; break;
  }
}

}  // namespace game
