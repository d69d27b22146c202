/*
 * Runs a gun's firing cycle. PullTrigger checks readiness, Shot fires and starts the cooldown, and
 * Update counts it down, lets the spread shrink and eases the slide and the hand slot back to
 * rest. CanShoot, CurrentFireRateToShoot and BulletsAmounts link these steps, so a change to one
 * affects the others.
 */
#include "character/weapons/Weapon.h"

#include "character/camera/CamPivotController.h"
#include "character/combat/Bullet.h"
#include "character/controller/ThirdPersonController.h"
#include "character/weapons/WeaponAimRotationCenter.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "shell/save/DATA.h"

namespace game {

namespace math = engine::math;
using engine::Quat;
using engine::Vec3;

namespace {

// Each axis is drawn separately, so the offset fills a cube. It is added to a unit forward vector,
// and FireOne normalizes the sum for its ray.
Vec3 Scatter(float range) {
  return Vec3(engine::Random::Range(-range, range), engine::Random::Range(-range, range),
              engine::Random::Range(-range, range));
}

}  // namespace

void Weapon::Fields(engine::FieldVisitor& v) {
  FIELD(v, WeaponName);
  FIELD(v, WeaponSwitchID);
  FIELD(v, WeaponPositionID);
  FIELD(v, Unlocked);
  FIELD(v, BulletsPerMagazine);
  FIELD(v, TotalBullets);
  FIELD(v, BulletsAmounts);
  FIELD(v, Fire_Rate);
  FIELD(v, Precision);
  FIELD(v, LossOfAccuracyPerShot);
  FIELD(v, BulletGoneWhenReload);
  FIELD(v, BulletTemplate);
  FIELD(v, MuzzleFlashTemplate);
  FIELD(v, BulletCasingTemplate);
  FIELD(v, Shoot_Position);
  FIELD(v, FireMode);
  FIELD(v, AimMode);
  FIELD(v, CameraAimingPosition);
  FIELD(v, ScopeTexture);
  FIELD(v, CameraFOV);
  FIELD(v, GenerateProceduralAnimation);
  FIELD(v, RecoilForce);
  FIELD(v, RecoilForceRotation);
  FIELD(v, GunSlider);
  FIELD(v, SliderMovementOffset);
  FIELD(v, IK_Position_LeftHand);
  FIELD(v, ShootAudio);
  FIELD(v, ReloadAudio);
}

void Weapon::Start() {
  audio_ = GetComponent<engine::AudioSource>();
  if (audio_) audio_->SetVolume(math::Clamp01(DATA::GetFloat("EffectVol")));
  myPivotCamera_ = engine::FindObjectOfType<CamPivotController>(true);
  if (myPivotCamera_) myCamera_ = myPivotCamera_->GetComponentInChildren<engine::Camera>(true);
  if (!myCamera_) myCamera_ = engine::Camera::Main();
  weaponAimPositions_ = GetComponentInParent<WeaponAimRotationCenter>();
  if (const ThirdPersonController* character = GetComponentInParent<ThirdPersonController>())
    CrosshairHitMask = character->CrosshairHitMask;
  // The rest position has to be read before a shot moves the slide, because Update returns the
  // slide to it.
  if (GunSlider) SliderStartLocalPosition = GunSlider->transform().LocalPosition();
  CurrentFireRateToShoot = Fire_Rate;
}

void Weapon::Update() {
  const float dt = engine::Time::DeltaTime();
  if (!CanShoot) {
    CurrentFireRateToShoot += dt;
    if (CurrentFireRateToShoot >= Fire_Rate) {
      CurrentFireRateToShoot = 0;
      CanShoot = true;
      IsShooted = false;
    }
  }
  // An empty magazine holds the timer at zero, so after a reload a full Fire_Rate passes before
  // the next shot.
  if (BulletsAmounts <= 0) {
    CanShoot = false;
    CurrentFireRateToShoot = 0;
  }
  // Recovery is proportional: at Precision 0.5 and a 0.02 s frame the spread loses 1 percent, so
  // large spreads shrink fastest.
  ShotErrorProbability = math::Lerp(ShotErrorProbability, 0.f, Precision * dt);
  if (!GenerateProceduralAnimation) return;
  if (weaponAimPositions_ && weaponAimPositions_->HasRest(WeaponPositionID)) {
    if (engine::GameObject* slot = weaponAimPositions_->Slot(WeaponPositionID)) {
      engine::Transform& t = slot->transform();
      t.SetLocalPosition(math::Lerp(t.LocalPosition(), weaponAimPositions_->RestPosition(WeaponPositionID), 20 * dt));
      t.SetLocalRotation(math::Slerp(t.LocalRotation(), weaponAimPositions_->RestRotation(WeaponPositionID), 20 * dt));
    }
  }
  // The slide stays back on an empty magazine, and a bolt-action's is not returned here. The
  // default 0.05 offset closes in about 0.14 s.
  if (GunSlider && BulletsAmounts > 0 && FireMode != WeaponFireMode::BoltAction) {
    engine::Transform& slide = GunSlider->transform();
    slide.SetLocalPosition(math::MoveTowards(slide.LocalPosition(), SliderStartLocalPosition, kSlideReturnSpeed * dt));
  }
}

void Weapon::PullTrigger() {
  // An emptied magazine is only noticed by the weapon's own frame: the trigger may be read first.
  if (!CanShoot || BulletsAmounts <= 0) return;
  Shot();
  IsShooted = true;
}

// Checks only for a camera, not for cooldown or ammunition; PullTrigger does that first. Without a
// camera nothing is fired or used up.
void Weapon::Shot() {
  if (!myCamera_) return;
  const engine::Transform& camera = myCamera_->transform();
  const float distance = myPivotCamera_ ? myPivotCamera_->Distance : 0.f;
  // With a Distance of 4 the ray starts 2 m ahead of the camera, so objects closer to the camera
  // than that are not struck.
  const Vec3 origin = camera.Position() + camera.Forward() * (distance * 0.5f);
  if (FireMode == WeaponFireMode::Shotgun) {
    for (int i = 0; i < kShotgunPellets; ++i) {
      // Pellets use the fixed per-shot spread, not the accumulated one. All six cost a single
      // cartridge.
      FireOne(origin, camera.Forward() + Scatter(LossOfAccuracyPerShot), true);
      ShotErrorProbability += 5 * LossOfAccuracyPerShot;
    }
  } else {
    // The spread is applied before it grows, so a fully recovered weapon fires its first shot
    // straight. A spread of 1 gives at most 0.5 per axis.
    FireOne(origin, camera.Forward() + Scatter(ShotErrorProbability / 2), false);
    ShotErrorProbability += LossOfAccuracyPerShot;
    if (BulletGoneWhenReload) BulletGoneWhenReload->SetActive(false);
    if (FireMode == WeaponFireMode::Auto || FireMode == WeaponFireMode::SemiAuto) EmitBulletCasing();
  }
  IsShooted = true;
  // FireOne may have turned the muzzle toward a hit; it is set back to the camera's direction
  // before the flash copies its rotation.
  Muzzle()->SetRotation(camera.Rotation());
  if (MuzzleFlashTemplate) {
    engine::GameObject* flash = engine::Instantiate(*MuzzleFlashTemplate, Muzzle()->Position(), Muzzle()->Rotation(), &transform());
    engine::Destroy(flash, kFlashSeconds);
  }
  CurrentFireRateToShoot = 0;
  CanShoot = false;
  BulletsAmounts -= 1;
  if (GenerateProceduralAnimation) {
    if (GunSlider) GunSlider->transform().Translate(Vec3(0, 0, -SliderMovementOffset), engine::Space::Self);
    Invoke("Recoil", kRecoilDelay, [this] { Recoil(); });
  }
  if (ShootAudio && audio_) {
    audio_->pitch = engine::Random::Range(0.9f, 1.1f);
    audio_->PlayOneShot(ShootAudio);
  }
}

// Aiming starts at the camera but the bullet leaves from the muzzle, so the muzzle is turned to
// the struck point to make both paths meet there.
void Weapon::FireOne(const Vec3& origin, const Vec3& direction, bool shotgun) {
  const engine::Transform& camera = myCamera_->transform();
  engine::RaycastHit hit;
  const bool struck = engine::Physics::Raycast(origin, math::Normalized(direction), hit, kAimRayLength,
                                               static_cast<uint32_t>(CrosshairHitMask));
  engine::Transform* muzzle = Muzzle();
  Quat rotation = camera.Rotation();
  if (struck) {
    muzzle->LookAt(hit.point);
    rotation = muzzle->Rotation();
  } else if (shotgun) {
    // A stray pellet keeps its own scatter, as it would have on a hit.
    rotation = math::LookRotation(direction, camera.Up());
  } else {
    // With nothing struck, a single bullet flies along the camera's view, without the ray's
    // scatter.
    muzzle->SetRotation(rotation);
  }
  if (!BulletTemplate) return;
  engine::GameObject* copy = engine::Instantiate(*BulletTemplate, muzzle->Position(), rotation);
  if (Bullet* bullet = copy->GetComponent<Bullet>(); bullet != nullptr && struck) bullet->Aim(hit.point, hit.normal);
  engine::Destroy(copy, kBulletLifetime);
}

// Kicks the hand slot back and twists it; Update then eases it to its stored rest pose. The camera
// shakes even when there is no slot.
void Weapon::Recoil() {
  if (myPivotCamera_) myPivotCamera_->Shake(RecoilForce * 20);
  engine::GameObject* slot = weaponAimPositions_ ? weaponAimPositions_->Slot(WeaponPositionID) : nullptr;
  if (slot == nullptr) return;
  slot->transform().Translate(Vec3(0, 0, -RecoilForce), engine::Space::Self);
  slot->transform().Rotate(math::Up(), -RecoilForceRotation, engine::Space::Self);
}

void Weapon::Reload() {
  // Limited by both the reserve and the free space: 7 of 10 loaded with 2 in reserve moves 2,
  // leaving 9 and 0. A full magazine or an empty reserve moves nothing, though the sound still
  // plays.
  const int moved = std::min(TotalBullets, BulletsPerMagazine - BulletsAmounts);
  if (moved > 0) {
    BulletsAmounts += moved;
    TotalBullets -= moved;
    // Shot hides this object, and only a completely filled magazine shows it again.
    if (BulletsAmounts == BulletsPerMagazine && BulletGoneWhenReload) BulletGoneWhenReload->SetActive(true);
  }
  if (ReloadAudio && audio_) audio_->PlayOneShot(ReloadAudio);
}

void Weapon::EmitBulletCasing() {
  if (!BulletCasingTemplate) return;
  const Vec3 at = GunSlider ? GunSlider->transform().Position() : transform().Position();
  engine::Destroy(engine::Instantiate(*BulletCasingTemplate, at, transform().Rotation()), kCasingSeconds);
}

}  // namespace game
