/*
 * Applies tuning changes to a car's controller, wheels, lights and smoke, and keeps a copy of the
 * tuning in the preference store. Setters check the car, check or clamp the value, write the field
 * and mostly clear the at-rest flag. Tables of rows pair a key suffix with a way to read a value
 * and the setter that applies it; saving, loading and resetting walk these same tables, so stored
 * and default values meet the same limits as direct calls. No state is held here: it lives in the
 * car, the store and the shared scene and settings objects.
 */
#include "vehicle/customization/Dravik_Customization.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/customization/TypedPrefsStore.h"
#include "vehicle/fx/Dravik_Exhaust.h"
#include "vehicle/lights/Dravik_Light.h"
#include "vehicle/lights/Dravik_LightEmission.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {
namespace {

using Car = Dravik_CarControllerV3;
// The name of the wheel copy ChangeWheels puts under a wheel model, so the next call finds it.
constexpr std::string_view kChangedWheel = "ChangedWheel";

engine::PreferenceStore& Store() {
  return engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store();
}

// Gives null both for an empty reference and for a wheel that has no engine collider, so callers
// test the one result.
engine::WheelCollider* Engine(const engine::Ref<Dravik_WheelCollider>& wheel) {
  return wheel ? wheel->wheelCollider() : nullptr;
}

// Always two entries, left wheel first, with null kept in place for a missing wheel. SetPairSpring
// relies on both the size and the order.
std::vector<engine::WheelCollider*> FrontPair(const Car& car) {
  return {Engine(car.FrontLeftWheelCollider), Engine(car.FrontRightWheelCollider)};
}
std::vector<engine::WheelCollider*> RearPair(const Car& car) {
  return {Engine(car.RearLeftWheelCollider), Engine(car.RearRightWheelCollider)};
}

// A finite value, and for `nonNegative` quantities one of 0 or more; else logged.
bool Acceptable(float value, bool nonNegative, std::string_view what) {
  // Finiteness is tested first, and 0 passes the nonNegative test: 0 is accepted, -1 is refused
  // only for nonNegative quantities, NaN and infinity are refused for all.
  if (std::isfinite(value) && (!nonNegative || value >= 0)) return true;
  engine::Log::Warning(engine::Str("Tuning value refused for ", what, ": ", value));
  return false;
}

void SetCambers(const engine::Ref<Dravik_WheelCollider>& left, const engine::Ref<Dravik_WheelCollider>& right,
                float degrees) {
  if (!Acceptable(degrees, false, "camber")) return;
  for (const auto* wheel : {&left, &right}) {
    // Each side is checked separately, so a car missing one wheel of the pair still has the other
    // one set.
    if (*wheel) (*wheel)->camber = degrees;
  }
}

void SetDistances(const std::vector<engine::WheelCollider*>& wheels, float metres) {
  // This must come before the comparison below: NaN <= 0 is false, so NaN would get past the 0.05
  // floor and into the collider.
  if (!Acceptable(metres, false, "suspension distance")) return;
  // Only 0 and below are replaced: -0.2 becomes 0.05, while 0.02 stays 0.02.
  if (metres <= 0) metres = 0.05f;
  for (auto* wheel : wheels) {
    if (wheel) wheel->suspensionDistance = metres;
  }
}

// Writes the pair's spring as read from its left wheel, with `change` applied.
void SetPairSpring(const std::vector<engine::WheelCollider*>& pair,
                   const std::function<void(engine::JointSpring&)>& change) {
  // The left wheel is the source of the values that are not being changed, so without it neither
  // wheel is written.
  if (!pair[0]) return;
  // The whole struct is copied, so the right wheel also takes over the left one's other spring
  // values. With left at spring 30000, damper 3000 and right at damper 4000, a new spring of 35000
  // leaves both wheels at 35000 and 3000.
  engine::JointSpring spring = pair[0]->suspensionSpring;
  change(spring);
  for (auto* wheel : pair) {
    if (wheel) wheel->suspensionSpring = spring;
  }
}

void SetTargets(const std::vector<engine::WheelCollider*>& pair, float v) {
  if (!Acceptable(v, false, "suspension target")) return;
  // The scale is inverted after clamping: 0.3 gives a target of 0.7, and 1.5 is first cut to 1 and
  // gives 0.
  const float target = 1 - std::clamp(v, 0.f, 1.f);
  for (auto* wheel : pair) {
    // Writes the one field in place, so unlike SetPairSpring it leaves differences in spring and
    // damper between left and right alone.
    if (wheel) wheel->suspensionSpring.targetPosition = target;
  }
}

// The object's name is the car's identity in the store: a car named Rex uses Rex_FrontCamber and
// RexNOS. Renaming the object makes its earlier values unreachable, and cars with equal names
// share one set.
std::string Key(const Car& car, std::string_view suffix) { return car.gameObject().Name() + std::string(suffix); }

// The saved float values, in the order they are applied.
struct FloatRow {
  // Part of the stored key, so changing a suffix abandons the values already saved under it. The
  // view does not own its text; the rows point at string literals, which live as long as the
  // program.
  std::string_view suffix;
  // Reads the value from whichever car is passed: the tuned car when saving or as the fallback
  // when loading, the defaults car when resetting.
  std::function<float(const Car&)> read;
  // The public setter, so a value from the store goes through the same checks as one from a
  // caller.
  void (*apply)(Car*, float);
};

// The member pointer selects which part of the spring is read, letting the spring and damper rows
// share one null check. A missing wheel reads as 0.
float LeftSpring(const engine::Ref<Dravik_WheelCollider>& wheel, float engine::JointSpring::*part) {
  const auto* engineWheel = Engine(wheel);
  return engineWheel ? engineWheel->suspensionSpring.*part : 0.f;
}

const std::vector<FloatRow>& FloatRows() {
  // Built once, on the first call, and shared afterwards. Wheel rows read the left wheel but their
  // setters write both sides, so loading or resetting gives the right wheel the left one's value.
  // A new float setting needs just one row here to be saved, loaded and reset.
  static const std::vector<FloatRow> rows = {
      {"_FrontCamber", [](const Car& c) { return c.FrontLeftWheelCollider ? c.FrontLeftWheelCollider->camber : 0.f; },
       &Dravik_Customization::SetFrontCambers},
      {"_RearCamber", [](const Car& c) { return c.RearLeftWheelCollider ? c.RearLeftWheelCollider->camber : 0.f; },
       &Dravik_Customization::SetRearCambers},
      {"_FrontSuspensionsDistance",
       [](const Car& c) {
         const auto* w = Engine(c.FrontLeftWheelCollider);
         return w ? w->suspensionDistance : 0.f;
       },
       &Dravik_Customization::SetFrontSuspensionsDistances},
      {"_RearSuspensionsDistance",
       [](const Car& c) {
         const auto* w = Engine(c.RearLeftWheelCollider);
         return w ? w->suspensionDistance : 0.f;
       },
       &Dravik_Customization::SetRearSuspensionsDistances},
      {"_FrontSuspensionsSpring",
       [](const Car& c) { return LeftSpring(c.FrontLeftWheelCollider, &engine::JointSpring::spring); },
       &Dravik_Customization::SetFrontSuspensionsSpringForce},
      {"_RearSuspensionsSpring",
       [](const Car& c) { return LeftSpring(c.RearLeftWheelCollider, &engine::JointSpring::spring); },
       &Dravik_Customization::SetRearSuspensionsSpringForce},
      {"_FrontSuspensionsDamper",
       [](const Car& c) { return LeftSpring(c.FrontLeftWheelCollider, &engine::JointSpring::damper); },
       &Dravik_Customization::SetFrontSuspensionsSpringDamper},
      {"_RearSuspensionsDamper",
       [](const Car& c) { return LeftSpring(c.RearLeftWheelCollider, &engine::JointSpring::damper); },
       &Dravik_Customization::SetRearSuspensionsSpringDamper},
      {"_MaximumSpeed", [](const Car& c) { return c.maxspeed; }, &Dravik_Customization::SetMaximumSpeed},
      {"_MaximumBrake", [](const Car& c) { return c.brakeTorque; }, &Dravik_Customization::SetMaximumBrake},
      {"_MaximumTorque", [](const Car& c) { return c.engineTorque; }, &Dravik_Customization::SetMaximumTorque},
  };
  return rows;
}

// Saved after the drivetrain, in this order.
const std::vector<FloatRow>& ThresholdRows() {
  static const std::vector<FloatRow> rows = {
      {"_GearShiftingThreshold", [](const Car& c) { return c.gearShiftingThreshold; },
       &Dravik_Customization::SetGearShiftingThreshold},
      {"_ClutchingThreshold", [](const Car& c) { return c.clutchInertia; }, &Dravik_Customization::SetClutchThreshold},
  };
  return rows;
}

// The member pointer serves for both reading and the fallback value, so no read function is needed
// as in FloatRow.
struct BoolRow {
  std::string_view suffix;
  bool Car::*value;
  void (*apply)(Car*, bool);
};

// The saved switches, in the order they are applied. The last six suffixes run straight
// into the car's name.
const std::vector<BoolRow>& BoolRows() {
  // These suffixes are stored keys as they stand, with or without the underscore; making them
  // uniform would lose players' saved switches.
  static const std::vector<BoolRow> rows = {
      {"_CounterSteering", &Car::applyCounterSteering, &Dravik_Customization::SetCounterSteering},
      {"_ABS", &Car::ABS, &Dravik_Customization::SetABS},
      {"_ESP", &Car::ESP, &Dravik_Customization::SetESP},
      {"_TCS", &Car::TCS, &Dravik_Customization::SetTCS},
      {"_SH", &Car::steeringHelper, &Dravik_Customization::SetSH},
      {"NOS", &Car::useNOS, &Dravik_Customization::SetNOS},
      {"Turbo", &Car::useTurbo, &Dravik_Customization::SetTurbo},
      {"ExhaustFlame", &Car::useExhaustFlame, &Dravik_Customization::SetUseExhaustFlame},
      {"SteeringSensitivity", &Car::steerAngleSensitivityAdjuster, &Dravik_Customization::SetSteeringSensitivity},
      {"RevLimiter", &Car::useRevLimiter, &Dravik_Customization::SetRevLimiter},
      {"ClutchMargin", &Car::useClutchMarginAtFirstGear, &Dravik_Customization::SetClutchMargin},
  };
  return rows;
}

// These three values are not floats or bools, so SaveStats, LoadStats and ResetStats handle each
// by hand instead of through a table.
constexpr std::string_view kDrivetrain = "_DrivetrainMode";
constexpr std::string_view kHeadlightsColor = "_HeadlightsColor";
constexpr std::string_view kWheelsSmokeColor = "_WheelsSmokeColor";

// The first ground particle system of the rear-left wheel, whose colour is saved.
engine::ParticleSystem* FirstSmoke(const Car& car) {
  // Null when the wheel is missing or has no live particle system; SaveStats then leaves the
  // stored smoke colour as it was.
  if (!car.RearLeftWheelCollider) return nullptr;
  for (const auto& particles : car.RearLeftWheelCollider->GroundParticles()) {
    // Empty slots are skipped, so the result need not be the first entry of the list.
    if (particles) return particles.Get();
  }
  return nullptr;
}

// The car's head lights, inactive ones included.
std::vector<Dravik_Light*> HeadLights(const Car& car) {
  std::vector<Dravik_Light*> out;
  for (Dravik_Light* light : car.gameObject().GetComponentsInChildren<Dravik_Light>(true)) {
    if (light->lightType == Dravik_Light::LightType::HeadLight) out.push_back(light);
  }
  return out;
}

// Sets a switch and wakes the car.
void Switch(Car* car, bool Car::*member, bool on) {
  // The member is written only after the check, since the pointer to member would otherwise be
  // applied to a null car.
  if (!Dravik_Customization::CheckVehicle(car)) return;
  car->*member = on;
  Dravik_Customization::OverrideDravik(car);
}

// Sets a switch the wheels read each step anyway.
void Assist(Car* car, bool Car::*member, bool on) {
  if (Dravik_Customization::CheckVehicle(car)) car->*member = on;
}

}  // namespace

// Called first by the operations that need a car; the caller must return on false, because this
// only logs and does not stop anything.
bool Dravik_Customization::CheckVehicle(const Car* car) {
  if (car) return true;
  engine::Log::Error("Vehicle is missing!");
  return false;
}

// Silent on null, unlike CheckVehicle, so callers that have already logged a missing car do not
// log twice.
void Dravik_Customization::OverrideDravik(Car* car) {
  if (car) car->ClearAtRest();
}

// Takes away or gives back driving control. It has its own null message, which tells the caller
// how to use it, in place of CheckVehicle's.
void Dravik_Customization::SetCustomizationMode(Car* car, bool on) {
  if (!car) {
    engine::Log::Error(
        "Player vehicle is not selected for customization! Use "
        "Dravik_Customization.SetCustomizationMode(playerVehicle, true/false); for enabling / disabling "
        "customization mode for player vehicle.");
    return;
  }
  if (on) {
    car->canControl = false;
  } else {
    // Leaving stops the smoke and flame previews before control returns, so neither preview
    // carries on into driving. Entering does not start them; the caller does that through the same
    // two setters.
    SetSmokeParticle(car, false);
    SetExhaustFlame(car, false);
    car->canControl = true;
  }
  // Runs on leaving as well as on entering, and is skipped when the scene has no manager or no
  // active player camera.
  if (auto* registry = Dravik_SceneManager::Instance(); registry && registry->activePlayerCamera) {
    registry->activePlayerCamera->cameraMode = Dravik_Camera::CameraMode::TPS;
  }
}

void Dravik_Customization::SetFrontCambers(Car* car, float degrees) {
  if (!CheckVehicle(car)) return;
  SetCambers(car->FrontLeftWheelCollider, car->FrontRightWheelCollider, degrees);
  // The car is woken even when the value was refused, which costs nothing but a cleared flag. The
  // other suspension, limit and threshold setters do the same.
  OverrideDravik(car);
}

void Dravik_Customization::SetRearCambers(Car* car, float degrees) {
  if (!CheckVehicle(car)) return;
  SetCambers(car->RearLeftWheelCollider, car->RearRightWheelCollider, degrees);
  OverrideDravik(car);
}

void Dravik_Customization::SetFrontSuspensionsDistances(Car* car, float metres) {
  if (!CheckVehicle(car)) return;
  SetDistances(FrontPair(*car), metres);
  OverrideDravik(car);
}

void Dravik_Customization::SetRearSuspensionsDistances(Car* car, float metres) {
  if (!CheckVehicle(car)) return;
  std::vector<engine::WheelCollider*> rear = RearPair(*car);
  // Extra wheels may add null entries here, which SetDistances skips. Only the distance reaches
  // these wheels; the rear camber, spring, damper and target setters work on the main pair.
  for (const auto& extra : car->ExtraRearWheelsCollider) rear.push_back(Engine(extra));
  SetDistances(rear, metres);
  OverrideDravik(car);
}

void Dravik_Customization::SetFrontSuspensionsSpringForce(Car* car, float spring) {
  if (!CheckVehicle(car)) return;
  // The check sits outside SetPairSpring, which takes any change without judging it, so each
  // spring or damper setter must do its own.
  if (Acceptable(spring, true, "spring force")) {
    SetPairSpring(FrontPair(*car), [spring](engine::JointSpring& s) { s.spring = spring; });
  }
  OverrideDravik(car);
}

void Dravik_Customization::SetRearSuspensionsSpringForce(Car* car, float spring) {
  if (!CheckVehicle(car)) return;
  if (Acceptable(spring, true, "spring force")) {
    SetPairSpring(RearPair(*car), [spring](engine::JointSpring& s) { s.spring = spring; });
  }
  OverrideDravik(car);
}

void Dravik_Customization::SetFrontSuspensionsSpringDamper(Car* car, float damper) {
  if (!CheckVehicle(car)) return;
  if (Acceptable(damper, true, "damper")) {
    SetPairSpring(FrontPair(*car), [damper](engine::JointSpring& s) { s.damper = damper; });
  }
  OverrideDravik(car);
}

void Dravik_Customization::SetRearSuspensionsSpringDamper(Car* car, float damper) {
  if (!CheckVehicle(car)) return;
  if (Acceptable(damper, true, "damper")) {
    SetPairSpring(RearPair(*car), [damper](engine::JointSpring& s) { s.damper = damper; });
  }
  OverrideDravik(car);
}

void Dravik_Customization::SetFrontSuspensionsTargetPos(Car* car, float v) {
  if (!CheckVehicle(car)) return;
  SetTargets(FrontPair(*car), v);
  OverrideDravik(car);
}

void Dravik_Customization::SetRearSuspensionsTargetPos(Car* car, float v) {
  if (!CheckVehicle(car)) return;
  SetTargets(RearPair(*car), v);
  OverrideDravik(car);
}

void Dravik_Customization::SetAllSuspensionsTargetPos(Car* car, float v) {
  if (!CheckVehicle(car)) return;
  SetTargets(RearPair(*car), v);
  SetTargets(FrontPair(*car), v);
  OverrideDravik(car);
}

void Dravik_Customization::SetMaximumSpeed(Car* car, float kmh) {
  if (!CheckVehicle(car)) return;
  // Out-of-range values are limited, not refused: -5 becomes 10 and 400 becomes 300. The finite
  // check is still needed because std::clamp returns NaN unchanged, and it means infinity is
  // refused rather than turned into 300.
  if (Acceptable(kmh, false, "maximum speed")) car->maxspeed = std::clamp(kmh, 10.f, 300.f);
  OverrideDravik(car);
}

void Dravik_Customization::SetMaximumTorque(Car* car, float newtonMetres) {
  if (!CheckVehicle(car)) return;
  // The lower bound is above zero, so 300 becomes 500; a car cannot be tuned to have no engine
  // torque.
  if (Acceptable(newtonMetres, false, "maximum torque")) car->engineTorque = std::clamp(newtonMetres, 500.f, 50000.f);
  OverrideDravik(car);
}

void Dravik_Customization::SetMaximumBrake(Car* car, float newtonMetres) {
  if (!CheckVehicle(car)) return;
  // Here 0 is allowed, and a negative value such as -1 becomes 0.
  if (Acceptable(newtonMetres, false, "maximum brake")) car->brakeTorque = std::clamp(newtonMetres, 0.f, 50000.f);
  OverrideDravik(car);
}

void Dravik_Customization::SetGearShiftingThreshold(Car* car, float threshold) {
  if (!CheckVehicle(car)) return;
  // Thresholds have a floor but no upper limit: a negative value keeps the current one, and any
  // finite value from 0 up is stored as given.
  if (Acceptable(threshold, true, "gear shifting threshold")) car->gearShiftingThreshold = threshold;
  OverrideDravik(car);
}

void Dravik_Customization::SetClutchThreshold(Car* car, float inertia) {
  if (!CheckVehicle(car)) return;
  if (Acceptable(inertia, true, "clutch threshold")) car->clutchInertia = inertia;
  OverrideDravik(car);
}

void Dravik_Customization::SetDrivetrainMode(Car* car, Drivetrain mode) {
  if (!CheckVehicle(car)) return;
  car->_wheelTypeChoise = mode;
  OverrideDravik(car);
}

// The one-line setters below go through Switch when the car must be woken and through Assist when
// it need not be. Each has the plain signature that BoolRow's apply pointer expects.
void Dravik_Customization::SetCounterSteering(Car* car, bool on) { Switch(car, &Car::applyCounterSteering, on); }
void Dravik_Customization::SetTurbo(Car* car, bool on) { Switch(car, &Car::useTurbo, on); }
void Dravik_Customization::SetNOS(Car* car, bool on) { Switch(car, &Car::useNOS, on); }
void Dravik_Customization::SetRevLimiter(Car* car, bool on) { Switch(car, &Car::useRevLimiter, on); }
void Dravik_Customization::SetClutchMargin(Car* car, bool on) { Switch(car, &Car::useClutchMarginAtFirstGear, on); }
void Dravik_Customization::SetSteeringSensitivity(Car* car, bool on) {
  Switch(car, &Car::steerAngleSensitivityAdjuster, on);
}
// Sets the preview on the exhausts themselves, inactive ones included, and leaves the car's
// useExhaustFlame switch alone. That switch belongs to SetUseExhaustFlame and is the one that is
// saved.
void Dravik_Customization::SetExhaustFlame(Car* car, bool on) {
  if (!CheckVehicle(car)) return;
  for (Dravik_Exhaust* exhaust : car->GetComponentsInChildren<Dravik_Exhaust>(true)) exhaust->previewFlames = on;
}

void Dravik_Customization::SetUseExhaustFlame(Car* car, bool on) { Switch(car, &Car::useExhaustFlame, on); }
void Dravik_Customization::SetABS(Car* car, bool on) { Assist(car, &Car::ABS, on); }
void Dravik_Customization::SetTCS(Car* car, bool on) { Assist(car, &Car::TCS, on); }
void Dravik_Customization::SetESP(Car* car, bool on) { Assist(car, &Car::ESP, on); }
void Dravik_Customization::SetSH(Car* car, bool on) { Assist(car, &Car::steeringHelper, on); }

void Dravik_Customization::SetSHStrength(Car* car, float strength) {
  // A refused strength returns before the helper is switched on, so a bad value changes nothing at
  // all.
  if (!CheckVehicle(car) || !Acceptable(strength, false, "steering helper strength")) return;
  car->steerHelperLinearVelStrength = strength;
  car->steerHelperAngularVelStrength = strength;
  // Also turns on a helper the player had switched off, whatever the strength, 0 included.
  car->steeringHelper = true;
}

void Dravik_Customization::SetHeadlightsColor(Car* car, const engine::Color& color) {
  if (!CheckVehicle(car)) return;
  for (Dravik_Light* light : HeadLights(*car)) {
    // The light source and the visible lamp are coloured separately, and either may be absent: a
    // lamp without an emission component, renderer or material still has its light coloured.
    if (auto* own = light->gameObject().GetComponentInChildren<engine::Light>(true)) own->color = color;
    auto* emission = light->gameObject().GetComponent<Dravik_LightEmission>();
    engine::Renderer* glow = emission ? emission->lightRenderer.Get() : nullptr;
    if (engine::Material* material = glow ? glow->material() : nullptr) material->SetColor("_Color", color);
  }
}

void Dravik_Customization::SetSmokeColor(Car* car, int /*unused*/, const engine::Color& color) {
  if (!CheckVehicle(car)) return;
  for (Dravik_WheelCollider* wheel : car->gameObject().GetComponentsInChildren<Dravik_WheelCollider>(true)) {
    for (const auto& particles : wheel->GroundParticles()) {
      // Takes only red, green and blue: applying (1, 0, 0, 1) to smoke with alpha 0.4 gives (1, 0,
      // 0, 0.4), so each system keeps its own opacity.
      if (particles) particles->startColor = {color.r, color.g, color.b, particles->startColor.a};
    }
  }
}

void Dravik_Customization::SetSmokeParticle(Car* car, bool on) {
  if (CheckVehicle(car)) car->PreviewSmokeParticle(on);
}

void Dravik_Customization::Repair(Car* car) {
  // Only raises a request flag; no repair work is done within this call.
  if (CheckVehicle(car)) car->repairNow = true;
}

void Dravik_Customization::SetTransmission(bool automatic) {
  if (auto* settings = Dravik_Settings::Instance()) settings->useAutomaticGear = automatic;
}

// Hides each wheel model's own visuals and puts a copy of the given wheel under it, leaving the
// colliders and the model object in place.
void Dravik_Customization::ChangeWheels(Car* car, const engine::GameObject& wheel) {
  if (!CheckVehicle(car)) return;
  for (const auto& collider : car->AllWheelColliders()) {
    if (!collider || !collider->wheelModel) continue;
    engine::GameObject& model = *collider->wheelModel;
    // Only the renderer is disabled. The model object must stay active, because the copy becomes
    // its child and would be hidden along with it.
    if (auto* renderer = model.GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    // The clean-up has to come before the new copy is made; afterwards this loop would meet the
    // new child and hide or destroy it.
    for (engine::Transform* child : model.transform().Children()) {
      if (child->gameObject().Name() == kChangedWheel) {
        engine::Destroy(&child->gameObject());
      } else {
        // Original parts are switched off rather than destroyed; only copies from earlier calls,
        // known by their name, are removed.
        child->gameObject().SetActive(false);
      }
    }
    engine::GameObject* copy =
        engine::Instantiate(wheel, model.transform().Position(), model.transform().Rotation(), &model.transform());
    if (!copy) continue;
    // The name is the only mark by which a later call tells this copy from the model's original
    // children.
    copy->SetName(std::string(kChangedWheel));
    // The side is judged by the model's x within its parent: at 0.8 a copy with x scale 1.2
    // becomes -1.2, while at -0.8 or exactly 0 it stays as it is. This expects the parent's x axis
    // to point to the car's right.
    if (model.transform().LocalPosition().x > 0) {
      engine::Vec3 scale = copy->transform().LocalScale();
      scale.x = -scale.x;
      copy->transform().SetLocalScale(scale);
    }
  }
  OverrideDravik(car);
}

// These texts are the stored form of the drivetrain, so changing one makes existing saves
// unreadable for that mode. The return after the switch covers a value outside the four modes.
const char* Dravik_Customization::DrivetrainName(Drivetrain mode) {
  switch (mode) {
    case Drivetrain::FWD: return "FWD";
    case Drivetrain::RWD: return "RWD";
    case Drivetrain::AWD: return "AWD";
    case Drivetrain::BIASED: return "BIASED";
  }
  return "RWD";
}

// Searches by comparing with DrivetrainName, so the two directions cannot drift apart, but a new
// mode must be added to this list too. The match is exact and case-sensitive, and on failure mode
// is left untouched.
bool Dravik_Customization::DrivetrainFromName(const std::string& name, Drivetrain& mode) {
  for (Drivetrain candidate : {Drivetrain::FWD, Drivetrain::RWD, Drivetrain::AWD, Drivetrain::BIASED}) {
    if (name == DrivetrainName(candidate)) {
      mode = candidate;
      return true;
    }
  }
  return false;
}

// Writes the car's present values, using the left wheels, the first smoke system and the first
// head light to stand for the rest.
void Dravik_Customization::SaveStats(Car* car) {
  if (!CheckVehicle(car)) return;
  engine::PreferenceStore& store = Store();
  for (const FloatRow& row : FloatRows()) store.SetFloat(Key(*car, row.suffix), row.read(*car));
  store.SetString(Key(*car, kDrivetrain), DrivetrainName(car->_wheelTypeChoise));
  for (const FloatRow& row : ThresholdRows()) store.SetFloat(Key(*car, row.suffix), row.read(*car));
  for (const BoolRow& row : BoolRows()) TypedPrefsStore::StoreBool(Key(*car, row.suffix), car->*row.value);
  if (const engine::ParticleSystem* smoke = FirstSmoke(*car)) {
    TypedPrefsStore::StoreColor(Key(*car, kWheelsSmokeColor), smoke->startColor);
  }
  const auto lights = HeadLights(*car);
  // Only the first head light is looked at. If there is none, or it has no light, the stored
  // colour is left unchanged.
  if (auto* own = lights.empty() ? nullptr : lights.front()->gameObject().GetComponentInChildren<engine::Light>(true)) {
    TypedPrefsStore::StoreColor(Key(*car, kHeadlightsColor), own->color);
  }
}

void Dravik_Customization::LoadStats(Car* car) {
  if (!CheckVehicle(car)) return;
  engine::PreferenceStore& store = Store();
  // The current value is the fallback for a missing key, and it passes through the setter too. A
  // stored speed of 400 is applied as 300, and a stored NaN is refused, keeping the current speed.
  for (const FloatRow& row : FloatRows()) row.apply(car, store.GetFloat(Key(*car, row.suffix), row.read(*car)));
  Drivetrain mode = car->_wheelTypeChoise;
  // A missing key falls back to the current mode's name and so changes nothing; an unknown stored
  // text makes the lookup fail, and the drivetrain stays as it is.
  if (DrivetrainFromName(store.GetString(Key(*car, kDrivetrain), DrivetrainName(mode)), mode)) {
    SetDrivetrainMode(car, mode);
  }
  for (const FloatRow& row : ThresholdRows()) row.apply(car, store.GetFloat(Key(*car, row.suffix), row.read(*car)));
  for (const BoolRow& row : BoolRows()) row.apply(car, TypedPrefsStore::ReadBool(Key(*car, row.suffix), car->*row.value));
  // Colours have no current-value fallback, so the key is tested first; without a saved colour the
  // car keeps the one it has. The saved alpha has no effect, since SetSmokeColor keeps each
  // system's own.
  if (store.HasKey(Key(*car, kWheelsSmokeColor))) {
    SetSmokeColor(car, 0, TypedPrefsStore::ReadColor(Key(*car, kWheelsSmokeColor)));
  }
  if (store.HasKey(Key(*car, kHeadlightsColor))) {
    SetHeadlightsColor(car, TypedPrefsStore::ReadColor(Key(*car, kHeadlightsColor)));
  }
  OverrideDravik(car);
}

void Dravik_Customization::ResetStats(Car* car, const Car* defaults) {
  // Both cars are needed. A missing defaults car logs the same message and leaves the tuned car
  // and its saved values untouched.
  if (!CheckVehicle(car) || !CheckVehicle(defaults)) return;
  // Defaults go through the setters as well, so a default speed of 350 arrives as 300.
  for (const FloatRow& row : FloatRows()) row.apply(car, row.read(*defaults));
  SetDrivetrainMode(car, defaults->_wheelTypeChoise);
  for (const FloatRow& row : ThresholdRows()) row.apply(car, row.read(*defaults));
  for (const BoolRow& row : BoolRows()) row.apply(car, defaults->*row.value);
  // Smoke and head lights are reset to white, not to the colours of the defaults car.
  SetSmokeColor(car, 0, engine::Color::White());
  SetHeadlightsColor(car, engine::Color::White());
  // Must follow all the changes above, as it stores what the car holds at this moment; the
  // previous saved tuning is overwritten.
  SaveStats(car);
  OverrideDravik(car);
}

}  // namespace game
