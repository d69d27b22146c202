#pragma once
// The tank's gun: it turns the turret (its own body, by torque) and tips the barrel towards
// where the tank camera looks, or by the aiming stick, and fires shells of the selected
// ammunition with recoil, smoke and sound, then waits out the kind's reload time. It acts
// only while both the tank and the gun may be controlled, and only with a tank camera. The
// dashboard's buttons reach it by the messages "Fire" and "ChangeAmmunation".
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/tank/Tormund_MainCamera.h"
#include "vehicles/tank/Tormund_TankController.h"
#include "vehicles/tankgun/Tormund_Ammunation.h"

namespace game {

class Tormund_TankGunController final : public engine::Component {
  ENGINE_COMPONENT(Tormund_TankGunController)

 public:
  enum class GunMode { Orbit = 0, Direct = 1 };
  static constexpr float kAimDistance = 100;       // m ahead of the camera and of the muzzle
  static constexpr float kBarrelStep = 10;         // degrees per step at full elevation command
  static constexpr float kKeyboardApproach = 10;   // per second, the Direct commands' follow rate
  static constexpr float kMobileApproach = 100;    // per second
  static constexpr int kAmmoWhenCreated = 999999;  // firing is in practice unlimited
  static constexpr float kFireSoundMinDistance = 30, kFireSoundMaxDistance = 500;  // m

  engine::Ref<engine::Rigidbody> hullRigid;
  engine::Ref<engine::Rigidbody> mainGunRigid;
  engine::Ref<Tormund_TankController> tankController;
  engine::Ref<Tormund_MainCamera> tankCamera;
  GunMode gunMode = GunMode::Orbit;
  float horizontalSensitivity = 0.05f;
  float verticalSensitivity = 0.15f;
  engine::Ref<engine::GameObject> mainGun;
  engine::Ref<engine::GameObject> barrel;
  engine::Ref<engine::GameObject> barrelOut;
  bool canControl = true;
  float rotateInput = 0, elevationInput = 0;  // -1..1 commands
  int rotationTorque = 1000;                  // turret yaw acceleration per unit command (rad/s²)
  float maximumAngularVelocity = 1.5f;        // rad/s of the turret
  float minimumElevationLimit = 10;           // degrees the barrel may dip
  float maximumElevationLimit = 25;           // degrees it may rise
  int selectedAmmunation = 0;
  int currentAmmo = 15;
  engine::AssetRef<engine::AudioClip> fireSoundClip;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, hullRigid);
    FIELD(v, mainGunRigid);
    FIELD(v, tankController);
    FIELD(v, tankCamera);
    FIELD(v, gunMode);
    FIELD(v, horizontalSensitivity);
    FIELD(v, verticalSensitivity);
    FIELD(v, mainGun);
    FIELD(v, barrel);
    FIELD(v, barrelOut);
    FIELD(v, canControl);
    FIELD(v, rotationTorque);
    FIELD(v, maximumAngularVelocity);
    FIELD(v, minimumElevationLimit);
    FIELD(v, maximumElevationLimit);
    FIELD(v, selectedAmmunation);
    FIELD(v, currentAmmo);
    FIELD(v, fireSoundClip);
  }

  // One shot, unless the gun is reloading or out of shells.
  void Fire();
  // The next kind, back to the first after the last.
  void ChangeAmmunation();
  // Selects `index` when the list has it.
  void ChangeAmmunation(int index);

  const engine::Ref<engine::GameObject>& projectile() const;
  float reloadTime() const;
  int bulletVelocity() const;
  int recoilForce() const;
  const engine::Ref<engine::GameObject>& groundSmoke() const;
  const engine::Ref<engine::GameObject>& fireSmoke() const;
  bool reloading() const { return reloadTimer_ < reloadTime(); }
  float reloadTimer() const { return reloadTimer_; }
  float turretAngle() const { return turretAngle_; }      // degrees, -180..180 from the hull's forward
  float turretYawRate() const { return turretYawRate_; }  // rad/s
  engine::GameObject* locatedTarget() const { return locatedTarget_.Get(); }
  engine::GameObject* directedTarget() const { return directedTarget_.Get(); }
  engine::AudioSource* fireSound() const { return fireSound_.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  bool Controlled() const;
  // The selected kind, or none when the asset holds no kinds.
  const TankAmmunation* Kind() const;
  void Inputs();
  void AimTurret();
  void AimBarrel();

  float reloadTimer_ = 0;  // s since the last shot
  float turretAngle_ = 0, turretYawRate_ = 0;
  engine::Ref<engine::GameObject> locatedTarget_, directedTarget_;
  engine::Ref<engine::AudioSource> fireSound_;
};

}  // namespace game
