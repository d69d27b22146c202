#pragma once
// One weapon model in the character's hand (or lying in the world as its pickup). Each
// shot casts the aim ray from the orbit camera, spawns a Bullet from the muzzle toward
// what the ray struck (six pellets for a shotgun), flashes, kicks back and counts the
// magazine; the cooldown `Fire_Rate` readies it again. The spread grows per shot and
// recovers at `Precision`.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"

namespace game {

class CamPivotController;
class WeaponAimRotationCenter;

enum class WeaponFireMode { Auto = 0, SemiAuto = 1, BoltAction = 2, Shotgun = 3 };
enum class WeaponAimMode { None = 0, CameraApproach = 1, Scope = 2 };

class Weapon final : public engine::Component {
  ENGINE_COMPONENT(Weapon)

 public:
  static constexpr int kShotgunPellets = 6;
  static constexpr float kAimRayLength = 500;     // m
  static constexpr float kBulletLifetime = 10;    // s
  static constexpr float kFlashSeconds = 2;
  static constexpr float kCasingSeconds = 5;
  static constexpr float kRecoilDelay = 0.06f;    // s after the shot
  static constexpr float kSlideReturnSpeed = 0.35f;  // units per second
  static constexpr float kTapRefire = 0.12f;      // s, semi-automatic tap

  std::string WeaponName;
  int WeaponSwitchID = 0;
  int WeaponPositionID = 0;
  bool Unlocked = false;
  int BulletsPerMagazine = 10;
  int TotalBullets = 150;             // reserve cartridges
  int BulletsAmounts = 10;            // cartridges in the magazine
  float Fire_Rate = 0.3f;             // s between shots
  float Precision = 0.5f;             // per second, recovery of the spread
  float LossOfAccuracyPerShot = 1;    // spread added per shot; the shotgun's pellet spread
  engine::Ref<engine::GameObject> BulletGoneWhenReload;
  engine::Ref<engine::GameObject> BulletTemplate;
  engine::Ref<engine::GameObject> MuzzleFlashTemplate;
  engine::Ref<engine::GameObject> BulletCasingTemplate;
  engine::Ref<engine::GameObject> Shoot_Position;
  WeaponFireMode FireMode = WeaponFireMode::Auto;
  WeaponAimMode AimMode = WeaponAimMode::None;
  engine::Vec3 CameraAimingPosition{0, 0.1f, -0.2f};  // m from the weapon while aiming
  engine::AssetRef<engine::Sprite> ScopeTexture;
  float CameraFOV = 30;               // degrees while aiming
  bool GenerateProceduralAnimation = true;
  float RecoilForce = 0.1f;           // m of kick back
  float RecoilForceRotation = 20;     // degrees of twist
  engine::Ref<engine::GameObject> GunSlider;
  float SliderMovementOffset = 0.05f; // m the slide jumps back
  engine::Ref<engine::GameObject> IK_Position_LeftHand;
  engine::AssetRef<engine::AudioClip> ShootAudio;
  engine::AssetRef<engine::AudioClip> ReloadAudio;

  void Fields(engine::FieldVisitor& v) override;

  // Run-time state.
  float CurrentFireRateToShoot = 0;   // s since the last shot
  float ShotErrorProbability = 0;     // current spread
  bool CanShoot = true, IsShooted = false;
  int CrosshairHitMask = 1;
  engine::Vec3 SliderStartLocalPosition{0.f};

  void PullTrigger();
  void Shot();
  // Moves cartridges from the reserve into the magazine, as many as fit.
  void Reload();
  void EmitBulletCasing();

 protected:
  void Start() override;
  void Update() override;

 private:
  void FireOne(const engine::Vec3& origin, const engine::Vec3& direction, bool shotgun);
  void Recoil();
  engine::Transform* Muzzle() { return Shoot_Position ? &Shoot_Position->transform() : &transform(); }

  engine::Ref<CamPivotController> myPivotCamera_;
  engine::Ref<engine::Camera> myCamera_;
  engine::Ref<WeaponAimRotationCenter> weaponAimPositions_;
  engine::Ref<engine::AudioSource> audio_;
};

}  // namespace game
