#include "vehicle/lights/PolicyLight.h"

#include "engine/core/GameObject.h"

namespace game {

void PolicyLight::Fields(engine::FieldVisitor& v) {
  FIELD(v, RedFlare);
  FIELD(v, BlueFlare);
  FIELD(v, IsActive);
}

void PolicyLight::Show(bool red, bool blue) {
  if (RedFlare) RedFlare->SetActive(red);
  if (BlueFlare) BlueFlare->SetActive(blue);
}

void PolicyLight::ActiveAndDeactiveLight() {
  // A chain left from an earlier switch-on would blink out of step with the new one.
  if (blink_.IsRunning()) StopCoroutine(blink_);
  if (IsActive) {
    IsActive = false;
    Show(false, false);
    return;
  }
  IsActive = true;
  Show(true, true);
  blink_ = StartCoroutine(Blink());
}

engine::Routine PolicyLight::Blink() {
  while (true) {
    co_await engine::WaitSeconds(0.1f);
    if (!IsActive) co_return;
    Show(true, false);
    co_await engine::WaitSeconds(0.1f);
    if (!IsActive) co_return;
    Show(false, true);
  }
}

}  // namespace game
