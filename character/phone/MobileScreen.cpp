/*
 * Toggles the phone on a message or a direct call, refreshing its clock and switching model,
 * screen and hand IK together through Show. IsMobile remembers the state between toggles.
 */
#include "character/phone/MobileScreen.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "character/controller/ThirdPersonController.h"
#include "character/ik/PlayerPhoneIK.h"

namespace game {

std::string MobileScreen::ClockText(int hour, int minute) {
  // The remainders keep each number to two digits, so even "-99:-99" fits with its terminator;
  // hour 123 would print as 23.
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", hour % 100, minute % 100);
  return text;
}

// The on-foot screen's phone button.
void MobileScreen::Awake() {
  OnMessage("EqueMobile", [this] { EqueMobile(); });
}

void MobileScreen::EqueMobile() {
  if (engine::Text* clock = Clock.Get()) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    clock->SetText(ClockText(local.tm_hour, local.tm_min));
  }
  const ThirdPersonController* character = GetComponent<ThirdPersonController>();
  // Without a controller on this object, reloading can't hold the phone back.
  const bool out = !IsMobile && !(character != nullptr && character->IsReloading);
  Show(out);
  // Hands empty: the phone never shares them with a weapon.
  if (ThirdPersonController* c = GetComponent<ThirdPersonController>()) c->SetNullWeapon();
  IsMobile = out;
}

void MobileScreen::EqueMobileFromMotobike() {
  Show(false);
  // Cleared so that the next toggle takes the phone out.
  IsMobile = false;
}

void MobileScreen::Show(bool out) {
  // Each part is optional; a missing one is skipped and the others still switch.
  if (engine::GameObject* m = Mobile.Get()) m->SetActive(out);
  if (engine::GameObject* s = IphoneScreen.Get()) s->SetActive(out);
  if (PlayerPhoneIK* ik = GetComponent<PlayerPhoneIK>()) ik->SetEnabled(out);
}

}  // namespace game
