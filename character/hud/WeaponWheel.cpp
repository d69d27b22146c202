/*
 * Runs the wheel as two states kept in open_. Closed, Update only watches for T; open, it tries
 * the number keys, then moves the pointer, then checks for T's release, and repaints if none of
 * these closed the wheel.
 */
#include "character/hud/WeaponWheel.h"

#include <cmath>

#include "character/controller/ThirdPersonController.h"
#include "character/weapons/Weapon.h"
#include "engine/core/Find.h"
#include "engine/input/Input.h"

namespace game {

using engine::Input;
using engine::KeyCode;

void WeaponWheel::Start() {
  if (!Character) Character = engine::FindObjectOfType<ThirdPersonController>(true);
  if (Panel) Panel->SetActive(false);
}

void WeaponWheel::Open() {
  if (!Character || Character->IsDriving || Character->IsDead) return;
  open_ = true;
  pointed_ = -1;
  pointer_ = engine::Vec2(0.f);
  if (Panel) Panel->SetActive(true);
  Character->SetSlowMotion();
  Paint();
}

void WeaponWheel::Choose(int entry) {
  open_ = false;
  if (Panel) Panel->SetActive(false);
  if (Character) Character->ChangeWeaponFromWheel(entry);
}

void WeaponWheel::Update() {
  if (!open_) {
    if (Input::GetKeyDown(KeyCode::T)) Open();
    return;
  }
  const int count = static_cast<int>(Entries.size());
  // Keys 0 to 9 match the entry numbers, so entries past 9 can be reached with the mouse alone.
  for (int n = 0; n < count && n <= 9; ++n) {
    if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + n))) {
      Choose(n);
      return;
    }
  }
  pointer_ += Input::MouseDelta();
  // Inside the dead zone the direction is too unsteady to use, so the entry pointed at before, if
  // any, is kept.
  if (count > 0 && std::hypot(pointer_.x, pointer_.y) >= kPointerDeadZone) {
    // Clockwise from the top, each entry owning the sector around it.
    const float degrees = std::atan2(pointer_.x, pointer_.y) * 180.f / 3.14159265f;
    const float sector = 360.f / static_cast<float>(count);
    // Rounding centres each sector on its entry. With 8 entries a sector is 45 degrees: a pointer
    // at (30, 0) lies at 90 degrees and gives entry 2, while 350 degrees rounds to 8, which the
    // remainder wraps to entry 0.
    pointed_ = static_cast<int>(std::lround(engine::math::Repeat(degrees, 360.f) / sector)) % count;
  }
  if (Input::GetKeyUp(KeyCode::T)) {
    if (pointed_ >= 0) {
      Choose(pointed_);
    } else {
      open_ = false;
      if (Panel) Panel->SetActive(false);
    }
    return;
  }
  Paint();
}

void WeaponWheel::Paint() {
  for (size_t i = 0; i < Entries.size(); ++i) {
    engine::Image* image = Entries[i].Get();
    if (image == nullptr) continue;
    bool usable = i == 0;
    if (i > 0 && Character && i - 1 < Character->Weapons.size()) {
      const Weapon* weapon = Character->Weapons[i - 1].Get();
      usable = weapon != nullptr && weapon->Unlocked;
    }
    image->color = static_cast<int>(i) == pointed_ ? PointedColor : usable ? UnlockedColor : LockedColor;
  }
}

}  // namespace game
