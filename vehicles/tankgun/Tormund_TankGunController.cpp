/*
 * Turns the camera's view or the aiming stick into turret torque and barrel pitch, and fires
 * shells. Update moves the two aim markers and lets Inputs write rotateInput and elevationInput;
 * FixedUpdate applies them through AimTurret and AimBarrel. Fire restarts reloadTimer_, which
 * Update advances, and reloading() compares it with the selected kind's time. Shell figures come
 * through Kind from the shared ammunition list.
 */
#include "vehicles/tankgun/Tormund_TankGunController.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicles/tank/Tormund_Settings.h"
#include "vehicles/tank/Tormund_UIMobileButtons.h"

namespace game {
namespace math = engine::math;
using engine::Vec3;

namespace {

// Lets projectile(), groundSmoke() and fireSmoke() return a reference even without a kind; a local
// empty one would dangle.
const engine::Ref<engine::GameObject> kNone;

// Covers a share of the remaining way. From 0 towards 1 at rate 10 and a 0.02 s frame the result
// is 0.2; at rate 100 the fraction of 2 is clamped to 1, so the value lands on the target instead
// of overshooting.
float Approach(float value, float target, float fraction) { return value + (target - value) * std::clamp(fraction, 0.f, 1.f); }

}  // namespace

void Tormund_TankGunController::Awake() {
  // Replaces whatever count the scene data loaded.
  currentAmmo = kAmmoWhenCreated;
  if (!hullRigid) hullRigid = GetComponent<engine::Rigidbody>();
  if (!mainGunRigid && mainGun) mainGunRigid = mainGun->GetComponent<engine::Rigidbody>();
  if (!tankController) tankController = GetComponent<Tormund_TankController>();
  // The markers are objects of their own, so OnDestroy has to remove them.
  locatedTarget_ = engine::GameObject::Create("Located Target");
  directedTarget_ = engine::GameObject::Create("Directed Target");
  OnMessage("Fire", [this] { Fire(); });
  OnMessage("ChangeAmmunation", [this] { ChangeAmmunation(); });
  if (engine::Rigidbody* turret = mainGunRigid.Get()) {
    // AimTurret adds acceleration on every controlled step, so this cap is what sets the top
    // turning speed.
    turret->maxAngularVelocity = maximumAngularVelocity;
    turret->interpolation = engine::RigidbodyInterpolation::Interpolate;
  }
}

void Tormund_TankGunController::OnDestroy() {
  if (engine::GameObject* o = locatedTarget_.Get()) engine::Destroy(o);
  if (engine::GameObject* o = directedTarget_.Get()) engine::Destroy(o);
}

bool Tormund_TankGunController::Controlled() const {
  const Tormund_TankController* tank = tankController.Get();
  // A missing tank controller counts as not controlled.
  return canControl && tank != nullptr && tank->canControl;
}

const TankAmmunation* Tormund_TankGunController::Kind() const {
  const auto& kinds = Tormund_Ammunation::Instance().ammunations;
  if (kinds.empty()) return nullptr;
  // The index is loaded data and may not fit the list: with three kinds, 7 picks index 2 and -1
  // picks index 0. The result points into the shared list and is not owned.
  return &kinds[static_cast<size_t>(std::clamp(selectedAmmunation, 0, static_cast<int>(kinds.size()) - 1))];
}

const engine::Ref<engine::GameObject>& Tormund_TankGunController::projectile() const {
  const TankAmmunation* kind = Kind();
  return kind ? kind->projectile : kNone;
}
float Tormund_TankGunController::reloadTime() const {
  const TankAmmunation* kind = Kind();
  return kind ? kind->reloadTime : 0;
}
int Tormund_TankGunController::bulletVelocity() const {
  const TankAmmunation* kind = Kind();
  return kind ? kind->velocity : 0;
}
int Tormund_TankGunController::recoilForce() const {
  const TankAmmunation* kind = Kind();
  return kind ? kind->recoilForce : 0;
}
const engine::Ref<engine::GameObject>& Tormund_TankGunController::groundSmoke() const {
  const TankAmmunation* kind = Kind();
  return kind ? kind->groundSmoke : kNone;
}
const engine::Ref<engine::GameObject>& Tormund_TankGunController::fireSmoke() const {
  const TankAmmunation* kind = Kind();
  return kind ? kind->fireSmoke : kNone;
}

void Tormund_TankGunController::Update() {
  // Leaving here also stops the reload timer, so a reload pauses while the gun is not controlled.
  if (!Controlled()) return;
  const Tormund_MainCamera* camera = tankCamera.Get();
  const engine::Camera* view = camera ? camera->cam() : nullptr;
  if (view == nullptr) {
    engine::Log::Error("Tormund Tank Camera not found! Camera needed for aiming...");
    return;
  }
  reloadTimer_ += engine::Time::DeltaTime();
  const engine::Transform& eye = view->transform();
  // Placed before Inputs runs, which steers by this point.
  locatedTarget_->transform().SetPosition(eye.Position() + eye.Forward() * kAimDistance);
  if (const engine::GameObject* muzzle = barrelOut.Get())
    directedTarget_->transform().SetPosition(muzzle->transform().Position() + muzzle->transform().Forward() * kAimDistance);
  Inputs();
}

void Tormund_TankGunController::Inputs() {
  // Used without a null check, because Update calls this only after it has found the camera.
  const Tormund_MainCamera* camera = tankCamera.Get();
  gunMode = camera->cameraMode == Tormund_MainCamera::CameraMode::FPS ? GunMode::Direct : GunMode::Orbit;
  const Vec3 target = locatedTarget_->transform().Position();
  float across = 0, up = 0;
  if (const engine::GameObject* turret = mainGun.Get()) {
    const Vec3 local = turret->transform().InverseTransformPoint(target);
    // The sideways part of the unit direction to the target: 50 m across at a distance of 100 m
    // gives 0.5, and the command fades to 0 as the turret lines up. The floor under the length
    // prevents a division by zero.
    across = local.x / std::max(math::Magnitude(local), 1e-4f);
  }
  if (const engine::GameObject* tube = barrel.Get()) {
    const Vec3 local = tube->transform().InverseTransformPoint(target);
    // Negated because a positive turn about x dips the barrel, so a target above needs a negative
    // command.
    up = -(local.y / std::max(math::Magnitude(local), 1e-4f));
  }
  const float dt = engine::Time::DeltaTime();
  const Tormund_Settings& settings = Tormund_Settings::Instance();
  // A controller type other than the two handled here leaves both commands at their last values.
  if (settings.controllerType == Tormund_Settings::ControllerType::Keyboard) {
    if (gunMode == GunMode::Direct) {
      // With the default sensitivity a full axis settles at a command of 0.05, which AimTurret
      // turns into 50 rad/s² at the default torque.
      rotateInput = Approach(rotateInput, engine::Input::GetAxis(settings.mainGunXInput) * horizontalSensitivity,
                             kKeyboardApproach * dt);
      elevationInput = Approach(elevationInput, -engine::Input::GetAxis(settings.mainGunYInput) * verticalSensitivity,
                                kKeyboardApproach * dt);
    } else {
      rotateInput = across;
      elevationInput = up;
    }
    if (engine::Input::GetKeyDown(settings.fireKB)) Fire();
    if (engine::Input::GetKeyDown(settings.changeAmmunation)) ChangeAmmunation();
  } else if (settings.controllerType == Tormund_Settings::ControllerType::Mobile) {
    if (gunMode == GunMode::Direct) {
      const Tormund_UIMobileButtons* buttons = Tormund_UIMobileButtons::Instance();
      const MobileInputValues values = buttons ? buttons->GetValues() : MobileInputValues{};
      rotateInput = Approach(rotateInput, values.gunX * horizontalSensitivity, kMobileApproach * dt);
      elevationInput = Approach(elevationInput, -values.gunY * verticalSensitivity, kMobileApproach * dt);
    } else {
      rotateInput = across;
      elevationInput = up;
    }
  }
}

void Tormund_TankGunController::FixedUpdate() {
  if (!Controlled()) return;
  if (engine::Rigidbody* turret = mainGunRigid.Get()) {
    // Turned into the hull's frame, so y is the rate about the hull's own up axis even on a slope.
    turretYawRate_ = (math::Inverse(transform().Rotation()) * turret->AngularVelocity()).y;
    const float yaw = math::ToEuler(math::Inverse(transform().Rotation()) * turret->Rotation()).y;
    // Folds the upper half of the circle to negative angles: 350 becomes -10, while 180 stays 180.
    turretAngle_ = yaw > 180 ? yaw - 360 : yaw;
  }
  AimTurret();
  AimBarrel();
}

void Tormund_TankGunController::AimTurret() {
  // Acceleration mode leaves the turret's mass out, so rotationTorque works the same for a light
  // or a heavy turret.
  if (engine::Rigidbody* turret = mainGunRigid.Get())
    turret->AddRelativeTorque(Vec3(0, rotateInput * static_cast<float>(rotationTorque), 0), engine::ForceMode::Acceleration);
}

void Tormund_TankGunController::AimBarrel() {
  engine::GameObject* tube = barrel.Get();
  if (tube == nullptr) return;
  engine::Transform& t = tube->transform();
  // Multiplied on the right, so the turn is about the barrel's own x axis. A command of 0.15 tips
  // it 1.5 degrees per physics step.
  t.SetLocalRotation(t.LocalRotation() * math::AngleAxis(elevationInput * kBarrelStep, Vec3(1, 0, 0)));
  float pitch = t.LocalEulerAngles().x;
  // 0..180 points down, 180..360 up.
  if (pitch <= 180) {
    pitch = std::min(pitch, minimumElevationLimit);
  } else {
    // Made negative before the limit is applied: 350 becomes -10 and stays, while 330 becomes -30
    // and is held at -25 with the default limit.
    pitch = std::max(pitch - 360, -maximumElevationLimit);
  }
  // Writes yaw and roll as zero, so the repeated small turns cannot build up a sideways tilt.
  t.SetLocalEulerAngles(Vec3(pitch, 0, 0));
}

void Tormund_TankGunController::Fire() {
  const TankAmmunation* kind = Kind();
  // Every refusal comes before the first effect, so a refused shot costs no shell and does not
  // restart the reload.
  if (kind == nullptr || reloading() || currentAmmo < 1) return;
  const engine::GameObject* muzzle = barrelOut.Get();
  const engine::GameObject* shell = kind->projectile.Get();
  if (muzzle == nullptr || shell == nullptr) return;
  if (engine::Rigidbody* hull = hullRigid.Get()) {
    // Recoil runs against the turret's forward, so a gun turned sideways rocks the hull sideways;
    // without a turret the hull's own forward serves.
    const Vec3 back = mainGun ? mainGun->transform().Forward() * -1.f : transform().Forward() * -1.f;
    // An impulse is divided by the mass, so a heavier hull is kicked less.
    hull->AddForce(back * static_cast<float>(kind->recoilForce), engine::ForceMode::Impulse);
  }
  const engine::Transform& out = muzzle->transform();
  engine::GameObject* copy = engine::Instantiate(*shell, out.Position(), out.Rotation());
  // VelocityChange ignores the shell's mass: a velocity of 200 adds 200 m/s to any shell.
  if (auto* body = copy->GetComponent<engine::Rigidbody>())
    body->AddForce(out.Forward() * static_cast<float>(kind->velocity), engine::ForceMode::VelocityChange);
  if (const engine::GameObject* smoke = kind->groundSmoke.Get())
    engine::Instantiate(*smoke, transform().Position(), transform().Rotation());
  if (const engine::GameObject* smoke = kind->fireSmoke.Get()) engine::Instantiate(*smoke, out.Position(), out.Rotation());
  // Each shot gets its own sound object, so a new shot does not cut off the sound of the one
  // before.
  engine::GameObject* sound = engine::GameObject::Create("FireSound");
  sound->transform().SetPosition(transform().Position());
  auto* source = sound->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->spatialBlend = 1;
  source->minDistance = kFireSoundMinDistance;
  source->maxDistance = kFireSoundMaxDistance;
  source->SetVolume(DATA::GetFloat(SavedKeys::kEffectVol));
  source->SetClip(fireSoundClip);
  source->Play();
  fireSound_ = source;
  // Removed once the clip has had time to play; without a clip the delay is 0.
  engine::Destroy(sound, fireSoundClip ? fireSoundClip->Length() : 0);
  currentAmmo -= 1;
  // The timer also starts at 0 on creation, so the first shot waits out a full reload too.
  reloadTimer_ = 0;
}

void Tormund_TankGunController::ChangeAmmunation() {
  const int count = static_cast<int>(Tormund_Ammunation::Instance().ammunations.size());
  // With three kinds 2 wraps to 0. The count is tested first because a remainder by zero is
  // undefined.
  selectedAmmunation = count > 0 ? (selectedAmmunation + 1) % count : 0;
}

void Tormund_TankGunController::ChangeAmmunation(int index) {
  const int count = static_cast<int>(Tormund_Ammunation::Instance().ammunations.size());
  if (index >= 0 && index < count) selectedAmmunation = index;
}

}  // namespace game
