/*
 * Enabling the object starts a coroutine that writes each text, waits, and finally deactivates the
 * object.
 */
#include "world/race/DragCountDown.h"

#include "engine/core/GameObject.h"

namespace game {

void DragCountDown::OnEnable() { StartCoroutine(Count()); }

void DragCountDown::Show(const char* text) {
  if (Counter) Counter->SetText(text);
}

engine::Routine DragCountDown::Count() {
  Show("3");
  co_await engine::WaitSeconds(1.f);
  Show("3");
  co_await engine::WaitSeconds(1.f);
  Show("2");
  co_await engine::WaitSeconds(1.f);
  Show("1");
  co_await engine::WaitSeconds(1.f);
  // Reached after 4 s, equal to the default startDelay of DragRacerDriver.
  Show("GO !");
  co_await engine::WaitSeconds(0.5f);
  gameObject().SetActive(false);
}

}  // namespace game
