/*
 * Advances one wrapped angle each frame at a speed chosen by the gun's IsShooted flag.
 */
#include "character/weapons/MiniGunBarrel.h"

#include <cmath>

#include "character/weapons/Weapon.h"
#include "engine/core/Time.h"
#include "shell/save/DATA.h"

namespace game {

void MiniGunBarrel::Start() {
  if (Audio) Audio->SetVolume(engine::math::Clamp01(DATA::GetFloat("EffectVol")));
}

void MiniGunBarrel::Update() {
  const bool firing = minigun && minigun->IsShooted;
  // The wrap keeps the angle small: 355 plus 860 x 0.02 is 372.2, stored as 12.2.
  angle_ = std::fmod(angle_ + (firing ? kFiringSpin : kIdleSpin) * engine::Time::DeltaTime(), 360.f);
  transform().SetLocalEulerAngles(engine::Vec3(-90, angle_, 0));
}

}  // namespace game
