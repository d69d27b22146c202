/*
 * Answers four messages: three flip a flag and recolour its image, and the last puts the phone
 * away and sets health to 0. Only the jump switch also sends a value on, to its own object.
 */
#include "shell/ui/CheatCodes.h"

#include "shell/ui/SwitchColors.h"

namespace game {
namespace {

void Colour(const engine::Ref<engine::Image>& image, bool on) {
  if (image) image->color = on ? SwitchColors::kActive : SwitchColors::kInactive;
}

}  // namespace

void CheatCodes::Awake() {
  OnMessage("ActiveBigJump", [this] { ActiveBigJump(); });
  OnMessage("ActiveBigHead", [this] { ActiveBigHead(); });
  OnMessage("ActiveBigArmWeapon", [this] { ActiveBigArmWeapon(); });
  OnMessage("Suicide", [this] { Suicide(); });
}

void CheatCodes::ActiveBigJump() {
  // Flipped first, because the force and the colour below both follow the new state; a second call
  // restores the normal force.
  BigJump = !BigJump;
  gameObject().SendMessage("SetJumpForce", BigJump ? kBigJumpForce : kNormalJumpForce);
  Colour(BigJumpImg, BigJump);
}

void CheatCodes::ActiveBigHead() {
  BigHead = !BigHead;
  Colour(BigHeadImg, BigHead);
}

void CheatCodes::ActiveBigArmWeapon() {
  BigArmWeapon = !BigArmWeapon;
  Colour(BigArmWeaponImg, BigArmWeapon);
}

void CheatCodes::Suicide() {
  gameObject().SendMessage("PutPhoneAway");
  gameObject().SendMessage("SetHealth", 0.f);
}

}  // namespace game
