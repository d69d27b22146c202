// The character's weapons: which one is in hand, firing and reloading it, picking weapons
// up, and the pose of the weapon pivot and hands.
#include <algorithm>

#include "character/camera/CamPivotController.h"
#include "character/controller/ThirdPersonController.h"
#include "character/hud/GameManagerAndUI.h"
#include "character/ik/PlayerPhoneIK.h"
#include "character/input/QuennetInput.h"
#include "character/phone/MobileScreen.h"
#include "character/weapons/Weapon.h"
#include "character/weapons/WeaponAimRotationCenter.h"
#include "engine/assets/LayerTable.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

namespace math = engine::math;
using engine::Physics;
using engine::Vec3;

namespace {

// Objects on other masked layers can stop the pickup ray, but only a hit on this layer counts as a
// weapon to pick up.
constexpr int kPickupLayer = 14;
// Physics step at normal time scale, put back when the weapon wheel closes.
constexpr float kNormalStep = 0.02f;  // s

}  // namespace

// Starts unarmed with all listed weapons hidden. They go to layer 0 with their collider off, so
// the pickup ray cannot take a carried weapon for one lying in the world.
void ThirdPersonController::StartWeapons() {
  WeaponIndex = -1;
  WeaponInUse = nullptr;
  PickupMask = 0;
  for (const char* name : {"Default", "Terrain", "Vehicle Mesh Collider", "Walls", "Weapon"}) {
    // A name missing from the layer table gives a negative number, which must not be used as a
    // shift count.
    if (const int layer = engine::LayerTable::NameToLayer(name); layer >= 0) PickupMask |= 1u << layer;
  }
  if (PivotWeapons) WeaponPositions = PivotWeapons->GetComponent<WeaponAimRotationCenter>();
  for (const auto& weapon : Weapons) {
    if (!weapon) continue;
    weapon->gameObject().SetLayer(0);
    if (auto* collider = weapon->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    weapon->gameObject().SetActive(false);
  }
}

bool ThirdPersonController::HasWeaponInHand() const { return static_cast<bool>(WeaponInUse); }

void ThirdPersonController::UpdateArmedState() {
  if (IsArmed && WeaponInUse && WeaponInUse->BulletsAmounts <= 0) Shot = CanShoot = false;
  // An index left on a locked weapon or past the list would hold the body still, neither
  // armed nor free to punch: the index always names the weapon in hand, or none.
  const int count = static_cast<int>(Weapons.size());
  // With three weapons the valid range is -1 to 2, where -1 means unarmed.
  if (WeaponIndex < -1 || WeaponIndex >= count) WeaponIndex = -1;
  IsArmed = static_cast<bool>(WeaponInUse);
}

// An index of -1 matches no entry, so it hides the whole list; callers set WeaponIndex first.
void ThirdPersonController::ShowWeaponInHand() {
  for (size_t i = 0; i < Weapons.size(); ++i) {
    if (Weapons[i]) Weapons[i]->gameObject().SetActive(static_cast<int>(i) == WeaponIndex);
  }
}

// Walks the list from the current index, skipping empty and locked entries. With 0 and 2 unlocked
// and 1 locked, forward goes 0, 2, unarmed, then 0 again; backward from 2 goes 0, then unarmed and
// stays there. A reload in progress blocks the switch, though aiming still ends.
void ThirdPersonController::SwitchWeapon(SwitchDirection direction) {
  IsAiming = false;
  if (IsReloading) return;
  // Tips the pivot by 30 degrees as a switching motion; UpdateWeaponPivot then eases it back
  // toward the camera's rotation.
  if (PivotWeapons) PivotWeapons->transform().SetLocalEulerAngles(Vec3(PivotWeapons->transform().LocalEulerAngles().x + 30, 0, 0));
  // 0.4 lies below kFireIKWeight, so WeaponInputs cannot fire the new weapon until
  // UpdateWeaponPivot has raised the weight past 0.7, roughly 0.14 s later.
  HandIKWeight = kSwitchIKWeight;
  const int count = static_cast<int>(Weapons.size());
  const auto usable = [&](int i) { return Weapons[static_cast<size_t>(i)] && Weapons[static_cast<size_t>(i)]->Unlocked; };
  if (direction == SwitchDirection::Forward) {
    // From unarmed (-1) the walk starts at the first weapon; past the last it is unarmed.
    int i = WeaponIndex + 1;
    while (i < count && !usable(i)) ++i;
    WeaponIndex = i < count ? i : -1;
  } else {
    // Backward from unarmed stays unarmed; below the first weapon it is unarmed.
    int i = WeaponIndex < 0 ? -1 : WeaponIndex - 1;
    while (i >= 0 && !usable(i)) --i;
    WeaponIndex = i;
  }
  WeaponInUse = WeaponIndex >= 0 ? Weapons[static_cast<size_t>(WeaponIndex)] : engine::Ref<Weapon>{};
  ShowWeaponInHand();
  IsArmed = static_cast<bool>(WeaponInUse);
  // Drawing a weapon cancels a punch that is still running.
  if (IsArmed) {
    IsAttacking = false;
    AttackTimer = 0;
  }
  InverseKinematics = WeaponIndex != -1;
  Shot = false;
}

void ThirdPersonController::_NextWeapon() {
  const PlayerPhoneIK* phone = GetComponent<PlayerPhoneIK>();
  if (phone == nullptr || !phone->Enabled()) SwitchWeapon(SwitchDirection::Forward);
}

void ThirdPersonController::_NextWeapon1() { SwitchWeapon(SwitchDirection::Forward); }

// Unlike SwitchWeapon this also works during a reload. Clearing IsReloading makes a reload event
// that still arrives do nothing.
void ThirdPersonController::SetNullWeapon() {
  IsAiming = false;
  IsReloading = false;
  WeaponIndex = -1;
  WeaponInUse = nullptr;
  ShowWeaponInHand();
  IsArmed = false;
  InverseKinematics = false;
  Shot = false;
}

// The physics step shrinks with the time scale, to 0.004 s, so the body still gets 50 steps per
// real second and moves smoothly in slow motion.
void ThirdPersonController::SetSlowMotion() {
  engine::Time::SetTimeScale(kSlowMotionScale);
  engine::Time::SetFixedDeltaTime(kNormalStep * kSlowMotionScale);
}

// Normal time is restored before any return, so closing the wheel ends the slow motion whatever
// was chosen.
void ThirdPersonController::ChangeWeaponFromWheel(int n) {
  engine::Time::SetTimeScale(1);
  engine::Time::SetFixedDeltaTime(kNormalStep);
  if (MobileScreen* phone = GetComponent<MobileScreen>()) {
    phone->IsMobile = true;
    phone->EqueMobile();
  }
  // Must come before WeaponIndex is changed: SwitchWeapon would refuse during a reload and leave
  // the index off the weapon in hand.
  if (IsReloading) return;
  if (n <= 0) {
    SetNullWeapon();
    return;
  }
  // One before the wanted weapon, because the forward walk starts at the next index: entry 3 sets
  // 1 and the walk begins at 2. If that one is locked, a later unlocked weapon is taken, or none.
  WeaponIndex = n - 2;
  SwitchWeapon(SwitchDirection::Forward);
}

void ThirdPersonController::PullWeaponTrigger() {
  if (!WeaponInUse) return;
  // Read before the pull, which may change it, so the bolt animation follows the state the trigger
  // was pulled in.
  const bool ready = WeaponInUse->CanShoot;
  WeaponInUse->PullTrigger();
  if (ready && WeaponInUse->FireMode == WeaponFireMode::BoltAction) SetTrigger("pullbolt");
}

// Animation event that completes what WeaponInputs began; the magazine is refilled only if the
// reload was not cancelled meanwhile.
void ThirdPersonController::reload() {
  if (!IsReloading) return;
  if (WeaponInUse) WeaponInUse->Reload();
  IsReloading = false;
}

void ThirdPersonController::bulletcasing() {
  if (WeaponInUse && WeaponInUse->BulletCasingTemplate) WeaponInUse->EmitBulletCasing();
}

// Needs a weapon in hand, as WeaponInUse is dereferenced unchecked. Firing waits until the hands
// are far enough on the grips and is barred while rolling or driving.
void ThirdPersonController::WeaponInputs() {
  Weapon& weapon = *WeaponInUse;
  if (QuennetInput::GetButtonDown(QuennetInput::AmingButton)) IsAiming = !IsAiming;
  CanShoot = weapon.CanShoot;
  const bool free = !IsRolling && !IsDriving && HandIKWeight > kFireIKWeight;
  const bool held = QuennetInput::GetButton(QuennetInput::ShotButton) && free;
  if (weapon.FireMode == WeaponFireMode::SemiAuto) {
    if (held && CanShoot) PullWeaponTrigger();
    // A fresh press can fire without waiting for CanShoot, once the time since the last shot
    // exceeds kTapRefire, so quick tapping may outpace holding the button.
    if (QuennetInput::GetButtonDown(QuennetInput::ShotButton) && free && weapon.BulletsAmounts > 0 && weapon.IsShooted &&
        weapon.CurrentFireRateToShoot > Weapon::kTapRefire)
      weapon.Shot();
  } else if (held) {
    PullWeaponTrigger();
  }
  // Runs after the toggle above, so an aim press during a roll or reload is undone in the same
  // call.
  if (IsRolling || IsDead || IsDriving || IsReloading || weapon.AimMode == WeaponAimMode::None) IsAiming = false;
  const bool reserve = weapon.TotalBullets > 0;
  // With a magazine of 30, the reload button works at 29 rounds or fewer; at zero, holding the
  // shot button is enough. Either way the reserve must hold rounds.
  const bool wantsReload =
      (QuennetInput::GetButtonDown(QuennetInput::ReloadButton) && weapon.BulletsAmounts < weapon.BulletsPerMagazine) ||
      (QuennetInput::GetButton(QuennetInput::ShotButton) && weapon.BulletsAmounts <= 0);
  if (wantsReload && reserve && !IsReloading) {
    SetTrigger("reload");
    IsReloading = true;
  }
}

void ThirdPersonController::SwitchInputs() {
  const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
  const int last = static_cast<int>(Weapons.size()) - 1;
  // The wheel stops at the last entry, while the next-weapon button goes on from there to unarmed.
  // With an empty list, last is -1 and neither wheel branch runs.
  if (wheel >= 0.05f && WeaponIndex < last) {
    _NextWeapon();
    InverseKinematics = true;
  } else if (wheel <= -0.05f && WeaponIndex >= 0) {
    SwitchWeapon(SwitchDirection::Backward);
  }
  if (QuennetInput::GetButtonDown(QuennetInput::NextWeaponButton)) _NextWeapon();
  if (QuennetInput::GetButtonDown(QuennetInput::PreviousWeaponButton)) SwitchWeapon(SwitchDirection::Backward);
}

void ThirdPersonController::CheckWeaponPickup() {
  pickupInView_ = nullptr;
  ToPickupWeapon = false;
  if (MainCamera) {
    const engine::Transform& camera = MainCamera->transform();
    // The camera's distance plus one metre: at a Distance of 4 the ray is 5 m long, so zooming out
    // does not shorten the reach past the character.
    const float length = (CameraPivot ? CameraPivot->Distance : 0.f) + 1;
    engine::RaycastHit hit;
    if (Physics::Raycast(camera.Position(), camera.Forward(), hit, length, PickupMask) && hit.collider != nullptr &&
        hit.collider->gameObject().Layer() == kPickupLayer) {
      ToPickupWeapon = true;
      pickupInView_ = &hit.collider->gameObject();
    }
  }
  if (!QuennetInput::GetButtonDown(QuennetInput::PickupButton) || !ToPickupWeapon) return;
  // The collider hit may belong to a child object, so the Weapon is looked for up the hierarchy.
  const Weapon* picked = pickupInView_->GetComponentInParent<Weapon>();
  const int id = picked ? picked->WeaponSwitchID : -1;
  // The ID indexes Weapons directly, so it must be in range and its entry set; otherwise the
  // object stays in the world.
  if (picked == nullptr || id < 0 || id >= static_cast<int>(Weapons.size()) || !Weapons[static_cast<size_t>(id)]) {
    engine::Log::Warning("The Third Person Controller does not yet have any weapons registered to the ID:" +
                         std::to_string(id) +
                         " don't you forget to link any existing weapons within the hand of the third person "
                         "controller with this ID?");
    return;
  }
  Weapon& inHand = *Weapons[static_cast<size_t>(id)];
  inHand.Unlocked = true;
  // Rounds loaded in the picked weapon go to the reserve, not the magazine: 12 found on top of 60
  // make 72. The weapon is unlocked but not drawn.
  inHand.TotalBullets += picked->BulletsAmounts;
  engine::Destroy(&picked->gameObject());
  // Dropped at once, so PickupInView does not hand out the object being destroyed.
  pickupInView_ = nullptr;
  ToPickupWeapon = false;
}

// The pivot is moved before the hand targets are copied, because the slots and weapons it holds
// move with it.
void ThirdPersonController::UpdateWeaponPivot() {
  const float dt = engine::Time::DeltaTime();
  if (PivotWeapons && IsArmed && !IsRolling) {
    engine::Transform& pivot = PivotWeapons->transform();
    if (HumanoidSpine) pivot.SetPosition(HumanoidSpine->transform().Position());
    const Vec3 own = pivot.EulerAngles();
    // Yaw restarts from the body's heading on each call while the other two angles carry over; the
    // blend then turns toward the camera, by 0.3 of the way at a 0.02 s frame.
    pivot.SetRotation(math::Euler(own.x, Yaw(), own.z));
    if (MainCamera) pivot.SetRotation(math::Slerp(pivot.Rotation(), MainCamera->transform().Rotation(), 15 * dt));
  }
  if (WeaponInUse && WeaponPositions && IKPositionRightHand) {
    if (const engine::GameObject* slot = WeaponPositions->Slot(WeaponInUse->WeaponPositionID))
      IKPositionRightHand->transform().SetPositionAndRotation(slot->transform().Position(), slot->transform().Rotation());
  }
  if (WeaponInUse && WeaponInUse->IK_Position_LeftHand && IKPositionLeftHand) {
    const engine::Transform& grip = WeaponInUse->IK_Position_LeftHand->transform();
    IKPositionLeftHand->transform().SetPositionAndRotation(grip.Position(), grip.Rotation());
  }
  // Hands take hold faster than they let go, at rates of 5 and 3 per second.
  HandIKWeight = InverseKinematics ? math::Lerp(HandIKWeight, 1.f, 5 * dt) : math::Lerp(HandIKWeight, 0.f, 3 * dt);
}

// Body must be set. The velocity uses the factor from the previous call, since the easing comes
// last.
void ThirdPersonController::ArmedMovement() {
  const float dt = engine::Time::DeltaTime();
  ArmedLayerWeight = math::Lerp(ArmedLayerWeight, 1.f, 5 * dt);
  const float rate = (GameManager && GameManager->IsMobile ? 8.f : 4.f) * dt;
  if (Anim) {
    // Running on level ground with full input tends to 3, walking to 1.5.
    Anim->SetFloat("vertical", math::Lerp(Anim->GetFloat("vertical"), 3 * VelocityFactor * VerticalInput, rate));
    Anim->SetFloat("horizontal", math::Lerp(Anim->GetFloat("horizontal"), 3 * VelocityFactor * HorizontalInput, rate));
  }
  // The body's own vertical speed is added back, so gravity keeps its effect.
  if (CanMove && IsGrounded && DirectionTransform)
    Body->SetVelocity(DirectionTransform->transform().Forward() * VelocityFactor * Speed + Up() * Body->Velocity().y);
  if (!IsMoving) {
    VelocityFactor = math::Lerp(VelocityFactor, 0.f, 5 * dt);
  } else if (IsGrounded && !WallInFront) {
    // At a 45 degree slope running tends to 0.5 at a rate of 3.125 per second, and walking to
    // 0.3875. In the air or against a wall the factor is held while the move keys are down.
    VelocityFactor = IsRunning ? math::Lerp(VelocityFactor, 1 - GroundSlope / 90, (2 + GroundSlope / 40) * dt)
                               : math::Lerp(VelocityFactor, 0.5f - GroundSlope / 400, 5 * dt);
  }
}

// Handles the base layer only, so goals are set once per pass. Driving is tested before the weapon
// because the seat puts the weapon away.
void ThirdPersonController::OnAnimatorIK(int layerIndex) {
  if (layerIndex != 0 || !Anim || DisableAllMove || IsDead) return;
  if (IsDriving) {
    DrivingIK();
    return;
  }
  if (!WeaponInUse || IsRolling) return;
  using engine::AvatarIKGoal;
  if (IKPositionRightHand) {
    Anim->HoldIKGoal(AvatarIKGoal::RightHand, IKPositionRightHand->transform(), HandIKWeight);
  }
  // A weapon without a left-hand grip leaves that hand to the animation.
  if (WeaponInUse->IK_Position_LeftHand && IKPositionLeftHand) {
    Anim->HoldIKGoal(AvatarIKGoal::LeftHand, IKPositionLeftHand->transform(), HandIKWeight);
  }
  if (HumanoidSpine && MainCamera) {
    Anim->SetLookAtWeight(HandIKWeight, HandIKWeight * 0.5f, HandIKWeight);
    Anim->SetLookAtPosition(HumanoidSpine->transform().Position() + MainCamera->transform().Forward() * 200.f);
  }
}

}  // namespace game
