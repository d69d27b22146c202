// Drive line: per-gear torque curves and shift speeds, the timed gear change, the
// automatic box, the clutch and idle model, and the gearbox's body brake forces.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_CreateAudioSource.h"
#include "vehicle/settings/Dravik_Settings.h"
#include "vehicle/car/Dravik_WheelCollider.h"

namespace game {

using engine::math::Clamp01;

namespace {

constexpr float kBrakeForce = 4500.f;      // N against the velocity while braking
constexpr float kHandbrakeForce = 8000.f;  // N against the velocity with the handbrake
constexpr float kStandingBrakeTorque = 500.f;

// A curve through the points, straight between them, holding the last value after them.
engine::AnimationCurve PiecewiseLinear(std::initializer_list<std::pair<float, float>> points) {
  std::vector<engine::Keyframe> keys;
  for (const auto& [time, value] : points) keys.push_back({time, value, 0, 0});
  // Both tangents of a segment get its own slope, which makes the curve between the two keys a
  // straight line. Two points at the same time get slope 0 instead of a division by zero.
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const float span = keys[i + 1].time - keys[i].time;
    const float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0.f;
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  return engine::AnimationCurve(std::move(keys));
}

}  // namespace

float Dravik_CarControllerV3::FirstGearTargetSpeed() const {
  // A box with a single gear has no shift speeds, so the table is empty and the speed is worked
  // out from maxspeed instead.
  if (!targetSpeedForGear.empty()) return targetSpeedForGear[0];
  return maxspeed * Clamp01(gearShiftingThreshold);
}

void Dravik_CarControllerV3::SetTorqueCurves() {
  // Checked before any table is sized, so no table is ever empty or negative in size.
  if (totalGears < 1) {
    engine::Log::Error("You are trying to set your vehicle gear to 0 or below! Why you trying to do this???");
    totalGears = 1;
  }
  const int n = totalGears;
  const auto share = [n](int i) { return Clamp01(static_cast<float>(i) / static_cast<float>(n)); };
  maxSpeedForGear.resize(n);
  // The top gear has nothing to shift up to, so this table is one shorter than the others. Code
  // that indexes it must first check that currentGear is below totalGears - 1.
  targetSpeedForGear.resize(n - 1);
  // Gears split maxspeed evenly, with a tenth on top as headroom. Five gears and a maxspeed of 200
  // give tops of 44, 88, 132, 176 and 220, and with a threshold of 0.8 the shift speeds below are
  // 32, 64, 96 and 128.
  for (int i = 0; i < n; ++i) maxSpeedForGear[i] = share(i + 1) * maxspeed * 1.1f;
  if (autoGenerateTargetSpeedsForChangingGear) {
    for (int i = 0; i < n - 1; ++i) targetSpeedForGear[i] = share(i + 1) * maxspeed * Clamp01(gearShiftingThreshold);
  }
  // Curves are rebuilt only when the values they were made for have changed, so hand-edited ones
  // survive further calls. A rebuild also puts the box back in gear 0.
  const bool stale = orgMaxSpeed != maxspeed || oldGearShiftingThreshold_ != gearShiftingThreshold ||
                     static_cast<int>(engineTorqueCurve.size()) != n;
  if (autoGenerateGearCurves && stale) {
    engineTorqueCurve.clear();
    currentGear = 0;
    const float firstTop = maxSpeedForGear[0];
    // First gear pulls with 2 at rest, peaks at 2.5 at a fifth of its top speed and has nothing
    // left at the top.
    engineTorqueCurve.push_back(PiecewiseLinear({{0.f, 2.f}, {firstTop / 5.f, 2.5f}, {firstTop, 0.f}}));
    for (int i = 1; i < n; ++i) {
      const float f = share(i + 1);
      const float g = share(i);
      // Higher gears are weak at low speed and fall below zero past their own share of maxspeed.
      // Second of five at 200 runs from 0.62 at rest through 0.9 at 20 and 0.15 at 80 to -3 at
      // 160.
      engineTorqueCurve.push_back(PiecewiseLinear({{0.f, 1 - 0.95f * f},
                                                   {g * maxspeed * 0.5f, 1 - 0.5f * g},
                                                   {f * maxspeed, 0.15f},
                                                   {2 * f * maxspeed, -3.f}}));
    }
  }
  orgMaxSpeed = maxspeed;
  oldGearShiftingThreshold_ = gearShiftingThreshold;
}

void Dravik_CarControllerV3::GearShiftUp() {
  // Reverse and first gear both have currentGear 0 and differ only in direction, so shifting up
  // out of reverse asks for 0, not 1.
  if (currentGear < totalGears - 1 && !changingGear) ChangeGear(direction == -1 ? 0 : currentGear + 1);
}

void Dravik_CarControllerV3::GearShiftDown() {
  // From gear 0 this asks for -1, which is how reverse is requested. currentGear moves only when
  // the delay ends, so two quick calls in gear 3 both ask for 2.
  if (currentGear >= 0) ChangeGear(currentGear - 1);
}

void Dravik_CarControllerV3::ChangeGear(int gear) {
  // A new choice replaces a shift still under way, so the last request is the gear the box ends in.
  if (gearRoutine_.IsRunning()) StopCoroutine(gearRoutine_);
  // Only the upper end is capped here, because -1 must get through to the routine as reverse.
  gearRoutine_ = StartCoroutine(ChangeGearRoutine(std::min(gear, totalGears - 1)));
}

engine::Routine Dravik_CarControllerV3::ChangeGearRoutine(int gear) {
  changingGear = true;
  const Dravik_Settings* settings = SettingsAsset();
  if (settings != nullptr && settings->useTelemetry) engine::Log::Info(engine::Str("Shifted to: ", gear));
  if (settings != nullptr && !settings->gearShiftingClips.empty()) {
    const auto& clips = settings->gearShiftingClips;
    Dravik_CreateAudioSource::NewAudioSource(gameObject(), "Gear Shifting AudioSource", 0, 0.5f, CarVolume,
                                             clips[engine::Random::Range(0, static_cast<int>(clips.size()))], false,
                                             true, true);
  }
  // The old gear and direction stay in force during the delay, while changingGear tells the clutch
  // to open and the automatic box to wait.
  co_await engine::WaitSeconds(gearShiftingDelay);
  // Reverse is stored as gear 0 with direction -1, so currentGear remains a valid table index. In
  // neutral direction is 0 whatever gear was chosen.
  currentGear = std::max(gear, 0);
  direction = NGear ? 0 : (gear == -1 ? -1 : 1);
  changingGear = false;
}

void Dravik_CarControllerV3::UpdateGearBox() {
  const float forwardVelocity = rigid_ ? transform().InverseTransformDirection(rigid_->Velocity()).z : 0.f;
  const bool automaticBox = automaticGear && !semiAutomaticGear_;
  if (!externalController) {
    // Holding the brake near standstill selects reverse, provided UpdateEngine has set the latch.
    // Letting go of it selects first again once the car rolls back slower than 1.
    if (brakeInput > 0.9f && forwardVelocity < 1 && canGoReverseNow_ && automaticBox && !changingGear &&
        direction != -1) {
      ChangeGear(-1);
    } else if (brakeInput < 0.1f && forwardVelocity > -1 && direction == -1 && !changingGear && automaticBox) {
      ChangeGear(0);
    }
  }
  if (automaticGear) {
    const int n = totalGears;
    const bool frontLeftForward = FrontLeftWheelCollider && FrontLeftWheelCollider->wheelCollider() != nullptr &&
                                  FrontLeftWheelCollider->wheelCollider()->rpm() > 0;
    // The index test comes first because targetSpeedForGear has no entry for the top gear. The
    // wheel must turn forward since speed has no sign and would also rise when rolling back.
    if (currentGear < n - 1 && !changingGear && speed >= 0.9f * targetSpeedForGear[currentGear] &&
        frontLeftForward && !(semiAutomaticGear_ && direction == -1)) {
      ChangeGear(currentGear + 1);
    }
    // Shifting down at 70 percent of the same speed that shifts up at 90 keeps the box from
    // hunting: for a shift speed of 64 it goes up at 57.6 and back down below 44.8.
    if (currentGear > 0 && !changingGear && speed < 0.7f * targetSpeedForGear[currentGear - 1] && direction != -1) {
      ChangeGear(currentGear - 1);
    }
  }
  ReverseSound();

  const float brake = EffectiveBrakeInput();
  if (rigid_) {
    const engine::Vec3 velocity = rigid_->Velocity();
    // A velocity of almost nothing has no usable direction, so standing cars get no brake force.
    // Brake and handbrake add up to 12500 N when both are used.
    if (engine::math::Magnitude(velocity) > 0.00001f) {
      const engine::Vec3 along = engine::math::Normalized(velocity);
      if (brake > 0.1f) rigid_->AddForce(-kBrakeForce * along);
      if (handbrakeInput > 0.1f) rigid_->AddForce(-kHandbrakeForce * along);
    }
  }
  // With all pedals released the wheels get a light brake torque, so the car does not roll on
  // freely.
  if (EffectiveThrottleInput() < 0.1f && brake == 0 && handbrakeInput == 0) {
    for (const auto* wheel : {&FrontLeftWheelCollider, &FrontRightWheelCollider, &RearLeftWheelCollider,
                              &RearRightWheelCollider}) {
      if (*wheel && (*wheel)->wheelCollider() != nullptr) (*wheel)->wheelCollider()->brakeTorque = kStandingBrakeTorque;
    }
  }
}

void Dravik_CarControllerV3::UpdateClutch() {
  const float k = Clamp01(5.f * engine::Time::DeltaTime());
  // Asks for full idle gas at 0 rpm and none from minEngineRPM up: with 1000 as the minimum, 250
  // rpm gives 0.75. UpdateEngine adds it to its target.
  idleInput = engineRunning && minEngineRPM > 0 ? 1 - Clamp01(engineRPM_ / minEngineRPM) : 0.f;
  const float throttle = EffectiveThrottleInput();
  if (currentGear != 0) {
    // Above gear 0 the clutch opens only while a shift is under way and otherwise closes.
    clutchInput += ((changingGear ? 1.f : 0.f) - clutchInput) * k;
  } else if (useClutchMarginAtFirstGear && launched < 0.25f) {
    // Standing still the target is unbounded: the clamp below opens the clutch fully.
    const float target = speed > 1e-6f ? 1.f / speed : 1e6f;
    // The clutch closes as the car gains speed: the target is 0.25 at a speed of 4.
    clutchInput += (target - clutchInput) * k;
  } else {
    const float reference = FirstGearTargetSpeed();
    const float t = reference > 0 ? Clamp01(AxleWheelSpeed(false) / reference) : 0.f;
    // Without throttle the target is 1, fully open. Throttle pulls it towards clutchInertia, which
    // itself fades as the rear wheels near first gear's shift speed: half throttle, half that
    // speed and a clutchInertia of 0.25 give 0.5625.
    const float target = 1 + std::min(std::abs(throttle), 1.f) * (clutchInertia * (1 - t) - 1);
    clutchInput += (target - clutchInput) * k;
  }
  // Comes after the blending so that it takes effect at once; when the condition ends, the clutch
  // eases back from 1.
  if (cutGas || handbrakeInput >= 0.1f || NGear) clutchInput = 1;
  clutchInput = Clamp01(clutchInput);
}

}  // namespace game
