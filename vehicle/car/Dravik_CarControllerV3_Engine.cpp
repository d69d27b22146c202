// Engine speed, steer angle for the speed, engine start and stop, heat and nitro.
#include <cmath>

#include "engine/core/Time.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CreateAudioSource.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/customization/Dravik_Customization.h"
#include "vehicle/settings/Dravik_Settings.h"
#include "vehicle/car/Dravik_WheelCollider.h"

namespace game {

using engine::math::Clamp;
using engine::math::Clamp01;
using engine::math::Lerp;

namespace {

constexpr float kNosRegeneratePerSecond = 2.5f;  // nitro units (of 100) per second

}  // namespace

// A missing wheel counts as 0 but the sum is still halved, so an axle with one collider turning at
// 40 reads 20.
float Dravik_CarControllerV3::AxleWheelSpeed(bool front) const {
  const auto& left = front ? FrontLeftWheelCollider : RearLeftWheelCollider;
  const auto& right = front ? FrontRightWheelCollider : RearRightWheelCollider;
  return ((left ? left->wheelSpeed() : 0.f) + (right ? right->wheelSpeed() : 0.f)) * 0.5f;
}

void Dravik_CarControllerV3::UpdateEngine() {
  const float step = engine::Time::DeltaTime();
  // Metres per second become km/h here. It is the length of the velocity, so it is positive when
  // rolling backwards too, and code that needs the direction has to read the local z velocity or
  // direction instead.
  speed = rigid_ ? engine::math::Magnitude(rigid_->Velocity()) * 3.6f : 0.f;
  const float fullReductionSpeed = std::max(highspeedsteerAngleAtspeed, 0.001f);
  // Blends from the full steer angle at rest to the high-speed angle and holds it beyond that
  // speed: with 40 and 10 degrees and a limit of 100, a speed of 50 gives 25. The floor on the
  // divisor keeps a limit of 0 from dividing by zero.
  steerAngle = Lerp(orgSteerAngle_, highspeedsteerAngle, Clamp01(speed / fullReductionSpeed));

  // A gear outside the table gives 0, which turns the wheel share off below instead of dividing by
  // it.
  const float gearTop = currentGear < static_cast<int>(maxSpeedForGear.size()) ? maxSpeedForGear[currentGear] : 0.f;
  const float axleRatio =
      gearTop > 0 ? AxleWheelSpeed(_wheelTypeChoise == WheelType::FWD) * static_cast<float>(direction) / gearTop : 0.f;
  const float throttle = EffectiveThrottleInput();
  // clutchInput 1 means open and 0 closed. Open, the throttle alone sets the revs; closed, the
  // driven axle does. With maxEngineRPM 7000, half throttle on an open clutch and an axle at half
  // the gear's top on a closed one both aim at 3850. In neutral direction is 0, so the wheels add
  // nothing.
  const float target =
      maxEngineRPM * 1.1f * Clamp01(throttle * clutchInput + idleInput + Clamp01((1 - clutchInput) * axleRatio));
  rawEngineRPM_ = Clamp(engine::math::MoveTowards(rawEngineRPM_, target, engineInertia * 100.f), 0.f,
                        1.1f * maxEngineRPM);
  if (fuelTank > 0) {
    // With fuelInput at 0 the raw revs fall to 0 in one call; the audible and visible run-down
    // comes from the smoothed engineRPM_ below.
    rawEngineRPM_ *= fuelInput;
  } else {
    rawEngineRPM_ = 0;
    // An empty tank also ends a start that has just succeeded, because the next call lands here
    // and clears both values again.
    if (engineRunning) {
      fuelInput = 0;
      engineRunning = false;
    }
  }
  const float revShare = maxEngineRPM > 0 ? Clamp01(rawEngineRPM_ / maxEngineRPM) : 1.f;
  // The smoothed revs follow faster the higher the raw revs are: with a step of 0.02 they close a
  // tenth of the gap near 0 rpm and all of it at maxEngineRPM.
  engineRPM_ = Lerp(engineRPM_, rawEngineRPM_, Clamp01(Lerp(5 * step, 50 * step, revShare)));

  const float brake = EffectiveBrakeInput();
  // This is a latch that UpdateGearBox reads before it selects reverse. Braking while rolling
  // forward clears it, and it stays cleared when the car stops with the pedal held, so the driver
  // must ease the brake below 0.5 before a new press means reverse.
  if (autoReverse()) {
    canGoReverseNow_ = true;
  } else if (brake < 0.5f && speed < 5) {
    canGoReverseNow_ = true;
  } else if (brake > 0 && rigid_ && transform().InverseTransformDirection(rigid_->Velocity()).z > 1) {
    canGoReverseNow_ = false;
  }
}

void Dravik_CarControllerV3::StartEngine() {
  // A start already under way is not started again.
  if (startRoutine_.IsRunning()) return;
  startRoutine_ = StartCoroutine(StartEngineDelayed());
}

void Dravik_CarControllerV3::StartEngine(bool instantStart) {
  if (!instantStart) {
    StartEngine();
    return;
  }
  // Drops a delayed start, so that from here on engineRunning alone tells whether the engine is
  // on.
  StopPendingStart();
  fuelInput = 1;
  engineRunning = true;
}

void Dravik_CarControllerV3::KillEngine() {
  // A stop during the start wins: the pending start must not bring the engine back.
  StopPendingStart();
  fuelInput = 0;
  engineRunning = false;
}

void Dravik_CarControllerV3::KillOrStartEngine() {
  // A start still in its delay counts as on, although engineRunning is false then, so a second
  // press cancels it.
  if (engineRunning || startRoutine_.IsRunning()) {
    KillEngine();
  } else {
    StartEngine();
  }
}

void Dravik_CarControllerV3::SetEngine(bool on) {
  if (on) {
    StartEngine();
  } else {
    KillEngine();
  }
}

void Dravik_CarControllerV3::StopPendingStart() {
  if (startRoutine_.IsRunning()) StopCoroutine(startRoutine_);
  startRoutine_ = {};
}

void Dravik_CarControllerV3::StartEngineSound() {
  Dravik_CreateAudioSource::NewAudioSource(gameObject(), "Engine Start AudioSource", 5, 10, CarVolume, engineStartClip,
                                           false, true, true);
}

engine::Routine Dravik_CarControllerV3::StartEngineDelayed() {
  engineRunning = false;
  if (useExhaustFlame) {
    Dravik_Customization::SetExhaustFlame(this, true);
    // The flame has its own routine, so cancelling the start does not leave it burning.
    StartCoroutine(OffFlame());
  }
  StartEngineSound();
  co_await engine::WaitSeconds(1.f);
  engineRunning = true;
  fuelInput = 1;
  // The engine already runs here; the extra second keeps the routine alive, so StartEngine calls
  // in that time do not replay the sound.
  co_await engine::WaitSeconds(1.f);
}

engine::Routine Dravik_CarControllerV3::OffFlame() {
  co_await engine::WaitSeconds(3.f);
  Dravik_Customization::SetExhaustFlame(this, false);
}

void Dravik_CarControllerV3::PreviewFlameOnGarage(bool on) { Dravik_Customization::SetExhaustFlame(this, on); }

void Dravik_CarControllerV3::UpdateEngineHeat() {
  const float step = engine::Time::DeltaTime();
  engineHeat += engineRPM_ / 10000.f * engineHeatRate * step;
  // Above the threshold the full cooling rate comes on top of the tenth that is taken in each
  // call. At 5000 rpm with both rates at 1, heat gains 0.4 a second below the threshold and loses
  // 0.6 above it, so it hovers there.
  if (engineHeat > engineCoolingWaterThreshold) engineHeat -= engineCoolRate * step;
  engineHeat = Clamp(engineHeat - engineCoolRate / 10.f * step, 15.f, 120.f);
}

void Dravik_CarControllerV3::UpdateNitro() {
  if (!useNOS) return;
  const float step = engine::Time::DeltaTime();
  if (!nosSound_) {
    const Dravik_Settings* settings = SettingsAsset();
    nosSound_ = Dravik_CreateAudioSource::NewAudioSource(gameObject(), "NOS Sound AudioSource", 5, 10, CarVolume,
                                                         settings ? settings->NOSClip : nullptr, true, false, false);
  }
  if (!nosBlow_) {
    nosBlow_ =
        Dravik_CreateAudioSource::NewAudioSource(gameObject(), "NOS Blow", 1, 10, CarVolume, nullptr, false, false, false);
  }
  // The burn ends with 5 units left, so a full 100 lasts about 19 seconds.
  const bool boosting = boostInput > 1.5f && EffectiveThrottleInput() >= 0.8f && NoS > 5;
  // The chase view widens while the nitro burns.
  Dravik_Camera* camera = playerCamera_.Get();
  if (camera != nullptr && camera->cameraMode == Dravik_Camera::CameraMode::TPS) {
    camera->TPSMinimumFOV = boosting ? 70.f : 50.f;
    camera->TPSMaximumFOV = boosting ? 90.f : 70.f;
  }
  if (boosting) {
    NoS -= 5.f * step;
    nosRegenerateTimer_ = 0;
    if (!nosSound_->IsPlaying()) nosSound_->Play();
    return;
  }
  // Refilling waits until 3 seconds have passed without boost, since each boosting call resets the
  // timer. Going from 5 back to 100 then takes 38 seconds more.
  if (NoS < 100 && nosRegenerateTimer_ > 3) NoS = std::min(100.f, NoS + kNosRegeneratePerSecond * step);
  nosRegenerateTimer_ += step;
  if (nosSound_->IsPlaying()) nosSound_->Stop();
}

}  // namespace game
