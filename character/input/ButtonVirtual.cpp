#include "character/input/ButtonVirtual.h"

namespace game {

void ButtonVirtual::OnPointerDown(engine::PointerEventData&) {
  IsPressed = IsPressedVisual = IsPressedDown = true;
  IsPressedUp = false;
  if (!clearing_) StartCoroutine(ClearAtEndOfFrame());
}

// The went-down flag of a press in the same frame stays up: a short tap is not lost.
void ButtonVirtual::OnPointerUp(engine::PointerEventData&) {
  IsPressed = IsPressedVisual = false;
  IsPressedUp = true;
  if (!clearing_) StartCoroutine(ClearAtEndOfFrame());
}

engine::Routine ButtonVirtual::ClearAtEndOfFrame() {
  clearing_ = true;
  co_await engine::EndOfFrame();
  IsPressedDown = IsPressedUp = false;
  clearing_ = false;
}

}  // namespace game
