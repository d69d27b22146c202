#include "shell/devmode/SActiveDeveloperMode.h"

#include "engine/core/Time.h"

namespace game {

void SActiveDeveloperMode::OnPointerDown(engine::PointerEventData&) { isPressed_ = true; }

void SActiveDeveloperMode::OnPointerUp(engine::PointerEventData&) { isPressed_ = false; }

void SActiveDeveloperMode::Update() {
  if (!isPressed_) {
    Timee_ = 0;
    return;
  }
  Timee_ += engine::Time::DeltaTime();
  if (Timee_ > kHoldSeconds) {
    if (DevMode) DevMode->Actived();
    Timee_ = 0;
  }
}

// A hidden element gets no release, so the hold ends with it.
void SActiveDeveloperMode::OnDisable() {
  isPressed_ = false;
  Timee_ = 0;
}

}  // namespace game
