#include "tools/cargen/CarTemplate.h"

#include <algorithm>
#include <cmath>

#include "tools/cargen/CarLook.h"
#include "tools/cargen/CarSeat.h"
#include "tools/cargen/Drivetrain.h"
#include "tools/scenekit/Components.h"

namespace cargen {
namespace {

using scenekit::AddBlock;
using scenekit::Color;
using scenekit::SceneNode;
using scenekit::Vec3;

const std::string kGlass = "Materials/Cars/Glass";
const std::string kTyre = "Materials/Cars/Tyre";
const std::string kRim = "Materials/Cars/Rim";
const std::string kTrim = "Materials/Cars/Trim";
const std::string kHeadLamp = "Materials/Cars/HeadLamp";
const std::string kTailLamp = "Materials/Cars/TailLamp";
const std::string kIndicator = "Materials/Cars/Indicator";
const std::string kChrome = "Materials/Cars/Chrome";
const std::string kReverseLamp = "Materials/Cars/ReverseLamp";
const std::string kCaliper = "Materials/Cars/Caliper";
// A lit lamp's glow: unlit, tinted in its light's colour when the car is made.
const std::string kLampGlow = "Materials/Cars/LampGlow";
// Backfire flames: white, tinted by the exhaust in its flame colour.
const std::string kFlame = "Materials/Cars/ExhaustFlame";

void AddCarMaterials(scenekit::MaterialSet& set) {
  auto add = [&set](const std::string& name, Color color, float gloss, Color emission = {0, 0, 0, 1}) {
    scenekit::MaterialData m;
    m.color = color;
    m.glossiness = gloss;
    m.emission = emission;
    set[name] = m;
  };
  add(kGlass, {0.08f, 0.1f, 0.13f, 1}, 0.95f);
  // Tinted glass: the window colour's alpha says how much of the cabin shows through.
  set[kGlass].shader = "Transparent/Glass";
  add(kTyre, {0.06f, 0.06f, 0.06f, 1}, 0.1f);
  add(kRim, {0.7f, 0.72f, 0.75f, 1}, 0.8f);
  add(kTrim, {0.1f, 0.1f, 0.11f, 1}, 0.3f);
  add(kHeadLamp, {0.95f, 0.95f, 0.85f, 1}, 0.9f, {0.6f, 0.6f, 0.5f, 1});
  add(kTailLamp, {0.7f, 0.05f, 0.05f, 1}, 0.9f, {0.35f, 0.0f, 0.0f, 1});
  add(kIndicator, {0.95f, 0.55f, 0.05f, 1}, 0.9f, {0.2f, 0.1f, 0.0f, 1});
  add(kChrome, {0.8f, 0.8f, 0.82f, 1}, 0.95f);
  add(kReverseLamp, {0.85f, 0.85f, 0.85f, 1}, 0.9f, {0.15f, 0.15f, 0.15f, 1});
  add(kCaliper, {0.8f, 0.08f, 0.05f, 1}, 0.6f);
  scenekit::MaterialData glow;
  glow.shader = "Unlit/Color";
  set[kLampGlow] = glow;
  scenekit::MaterialData flame;
  flame.shader = "Particles/Additive";
  set[kFlame] = flame;
}

// The pipe's backfire: a short cone of flame along the pipe, a small light in it and a flare.
void ExhaustFlame(SceneNode& exhaust) {
  SceneNode& flame = exhaust.Add("Flame").At({0, 0, 0.05f});
  auto& p = flame.Component("ParticleSystem");
  p["materials"] = nlohmann::json::array({scenekit::AssetRef(kFlame)});
  p["startSpeed"] = 3.f;
  p["startSize"] = 0.22f;
  p["startLifetime"] = 0.12f;
  p["shapeAngle"] = 8.f;
  p["maxParticles"] = 60;
  p["emission"] = {{"enabled", false}, {"rateOverTime", 120.f}};
  p["simulationSpace"] = 0;  // local: the flame stays on the pipe
  SceneNode& glow = flame.Add("FlameLight").At({0, 0, 0.2f});
  scenekit::AddLight(glow, scenekit::LightKind::Point, {1, 0.3f, 0.1f, 1}, 0, 4);
  exhaust.Add("Flare").At({0, 0, 0.15f}).Component("LensFlare") = {{"brightness", 0.f}, {"fadeSpeed", 20.f}};
  exhaust.Component("Dravik_Exhaust")["flame"] = scenekit::ObjectRef(flame);
}


// Mesh-only box, no collider: the body's collision shape is kept simple under Colliders/.
SceneNode& Part(SceneNode& parent, const std::string& name, const Vec3& center, const Vec3& size,
                const std::string& material) {
  return AddBlock(parent, name, center, size, material, false);
}

// The body's width, a little under the car's overall width.
float BodyWidth(const CarModel& s) { return s.width - 0.1f; }

// The body sits above the wheel tops' lower half; below it a narrower floor runs between
// the wheels and skirts fill the overhangs, so the wheels show in their arches.
float Sill(const CarModel& s) {
  const float top = s.rideHeight + s.bodyHeight;
  return std::min(std::max(s.rideHeight, s.wheelRadius * 1.25f), top - 0.3f);
}

void Body(const CarModel& s, int index, const std::string& paint, SceneNode& root) {
  SceneNode& chassis = root.Add("Chassis");
  const float W = BodyWidth(s), L = s.length, bh = s.bodyHeight, y0 = s.rideHeight;
  const float top = y0 + bh;
  const float sill = Sill(s);
  // Its own finely divided mesh at full size, so a crash dents it where it was hit.
  scenekit::AddMesh(chassis.Add("Body").At({0, (sill + top) * 0.5f, 0}), BodyMeshName(index), paint);
  if (sill > y0 + 0.01f) {
    const float arch = s.wheelRadius + 0.06f, axle = s.wheelbase * 0.5f;
    Part(chassis, "Floor", {0, (y0 + sill) * 0.5f, 0}, {W - 2 * (s.wheelWidth + 0.06f), sill - y0, L - 0.2f}, kTrim);
    const float frontStart = axle + arch, rearStart = -axle - arch;
    if (L * 0.5f > frontStart)
      Part(chassis, "SkirtFront", {0, (y0 + sill) * 0.5f, (frontStart + L * 0.5f) * 0.5f}, {W, sill - y0, L * 0.5f - frontStart}, paint);
    if (-L * 0.5f < rearStart)
      Part(chassis, "SkirtRear", {0, (y0 + sill) * 0.5f, (rearStart - L * 0.5f) * 0.5f}, {W, sill - y0, rearStart + L * 0.5f}, paint);
    Part(chassis, "SkirtMiddle", {0, (y0 + sill) * 0.5f, 0}, {W, sill - y0, std::max(0.1f, 2 * (axle - arch))}, paint);
  }
  const float cabinLength = L * s.cabinLength, cabinZ = L * s.cabinOffset;
  const bool boxy = s.style == BodyStyle::Van;
  const float glassW = W * (boxy ? 0.96f : 0.84f);
  Part(chassis, "Cabin", {0, top + s.cabinHeight * 0.5f, cabinZ}, {glassW, s.cabinHeight, cabinLength}, kGlass);
  Part(chassis, "Roof", {0, top + s.cabinHeight + 0.03f, cabinZ}, {glassW + 0.04f, 0.06f, cabinLength * 0.92f}, paint);
  // Pillars between the windows.
  for (float side : {-1.0f, 1.0f}) {
    Part(chassis, side < 0 ? "PillarLeft" : "PillarRight", {side * (glassW * 0.5f), top + s.cabinHeight * 0.5f, cabinZ},
         {0.05f, s.cabinHeight, 0.12f}, paint);
  }
  if (s.style == BodyStyle::Pickup) {
    // Open bed behind the cab: dark floor framed by the body's sides.
    const float bedFront = cabinZ - cabinLength * 0.5f - 0.1f, bedBack = -L * 0.5f + 0.1f;
    Part(chassis, "BedFloor", {0, top + 0.005f, (bedFront + bedBack) * 0.5f}, {W - 0.16f, 0.02f, bedFront - bedBack},
         kTrim);
    Part(chassis, "Tailgate", {0, top + 0.2f, -L * 0.5f + 0.04f}, {W, 0.4f, 0.08f}, paint);
    for (float side : {-1.0f, 1.0f})
      Part(chassis, side < 0 ? "BedLeft" : "BedRight", {side * (W * 0.5f - 0.04f), top + 0.2f, (bedFront + bedBack) * 0.5f},
           {0.08f, 0.4f, bedFront - bedBack}, paint);
  }
  const float bumperY = y0 + 0.12f;
  Part(chassis, "FrontBumper", {0, bumperY, L * 0.5f + 0.04f}, {W + 0.02f, 0.2f, 0.12f}, kTrim);
  Part(chassis, "RearBumper", {0, bumperY, -L * 0.5f - 0.04f}, {W + 0.02f, 0.2f, 0.12f}, kTrim);
  Part(chassis, "Grille", {0, y0 + bh * 0.55f, L * 0.5f + 0.01f}, {W * 0.42f, bh * 0.3f, 0.03f}, kTrim);
  Part(chassis, "Plate", {0, bumperY + 0.02f, -L * 0.5f - 0.105f}, {0.52f, 0.12f, 0.01f}, kChrome);
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * W * 0.34f;
    Part(chassis, side < 0 ? "HeadLampLeft" : "HeadLampRight", {x, y0 + bh * 0.62f, L * 0.5f + 0.01f},
         {W * 0.22f, bh * 0.18f, 0.03f}, kHeadLamp);
    Part(chassis, side < 0 ? "TailLampLeft" : "TailLampRight", {x, y0 + bh * 0.7f, -L * 0.5f - 0.01f},
         {W * 0.22f, bh * 0.16f, 0.03f}, kTailLamp);
    Part(chassis, side < 0 ? "IndicatorFrontLeft" : "IndicatorFrontRight", {side * W * 0.47f, y0 + bh * 0.62f, L * 0.5f},
         {W * 0.05f, bh * 0.14f, 0.04f}, kIndicator);
    Part(chassis, side < 0 ? "IndicatorRearLeft" : "IndicatorRearRight", {side * W * 0.47f, y0 + bh * 0.7f, -L * 0.5f - 0.01f},
         {W * 0.05f, bh * 0.16f, 0.03f}, kIndicator);
    Part(chassis, side < 0 ? "ReverseLampLeft" : "ReverseLampRight", {side * W * 0.2f, y0 + bh * 0.7f, -L * 0.5f - 0.01f},
         {W * 0.06f, bh * 0.16f, 0.03f}, kReverseLamp);
    Part(chassis, side < 0 ? "ParkLampLeft" : "ParkLampRight", {side * W * 0.42f, y0 + 0.12f, -L * 0.5f - 0.1f},
         {0.08f, 0.05f, 0.02f}, kTailLamp);
    Part(chassis, side < 0 ? "MirrorLeft" : "MirrorRight", {side * (glassW * 0.5f + 0.12f), top + 0.12f, cabinZ + cabinLength * 0.4f},
         {0.18f, 0.1f, 0.1f}, paint);
  }
  if (s.spoiler) {
    const float z = -L * 0.5f + 0.22f;
    Part(chassis, "Spoiler", {0, top + 0.22f, z}, {W * 0.9f, 0.05f, 0.3f}, kTrim);
    for (float side : {-1.0f, 1.0f})
      Part(chassis, side < 0 ? "SpoilerPostLeft" : "SpoilerPostRight", {side * W * 0.35f, top + 0.1f, z},
           {0.05f, 0.2f, 0.12f}, kTrim);
  }
  if (s.roofBar) {
    SceneNode& taq = chassis.Add("Taq").At({0, top + s.cabinHeight + 0.06f, cabinZ});
    Part(taq, "Bar", {0, 0.08f, 0}, {W * 0.45f, 0.16f, 0.28f}, kIndicator);
    root.Component("TaqController") = {{"Taq", scenekit::ObjectRef(taq)}};
  }
}

// A corner's share of the body's mass (kg) and the stiffness that holds it at the class's
// frequency in roll (N/m), split between the corner's spring and its axle's anti-roll bar.
float CornerMass(const CarModel& s, bool front) { return s.mass * 0.5f * (front ? s.frontWeight : 1 - s.frontWeight); }
float CornerRollRate(const CarModel& s, bool front) {
  const float omega = 2 * 3.14159265f * s.springFrequency;
  return CornerMass(s, front) * omega * omega;
}
// The bar's force per unit of travel difference between the axle's wheels: a wheel rate of
// 2 × bar / travel against a wheel moving opposite to its partner.
float AntiRollBar(const CarModel& s, bool front) {
  return s.antiRollShare * CornerRollRate(s, front) * s.suspensionDistance * 0.5f;
}

// A brake caliper behind the top of the wheel's disc, on its inner side, and a lower arm
// from under the body out to the hub that swings as the wheel travels.
void SuspensionParts(const CarModel& s, SceneNode& root, SceneNode& wheel, const std::string& name, const Vec3& centre) {
  const float r = s.wheelRadius, inward = centre.x < 0 ? 1.f : -1.f;
  // Its place from the wheel's centre, which it follows once the car is live.
  SceneNode& caliper = wheel.Add("Caliper").At({inward * 0.03f, r * 0.45f, -r * 0.35f});
  scenekit::AddMesh(caliper.Add("Body").Scaled({0.05f, r * 0.35f, r * 0.3f}), "Cube", kCaliper, false);
  caliper.Component("Dravik_Caliper")["wheelCollider"] = scenekit::ObjectRef(wheel);
  // Level at rest: the arm turns a fixed 30 degrees down from its pose, and 150 degrees per
  // metre of travel from where the wheel stood when the car was made, the top of its travel,
  // half of which it sinks at rest.
  constexpr float kLength = 0.45f;
  const float restTilt = 30 + 150 * 0.5f * s.suspensionDistance;
  SceneNode* found = root.Find("SuspensionArms");
  SceneNode& arms = found != nullptr ? *found : root.Add("SuspensionArms");
  SceneNode& arm = arms.Add(name).At({centre.x + inward * kLength, r - 0.04f, centre.z}).Rotated({0, inward > 0 ? 180.f : 0.f, restTilt});
  Part(arm, "Link", {kLength * 0.5f, 0, 0}, {kLength, 0.04f, 0.07f}, kTrim);
  auto& f = arm.Component("Dravik_SuspensionArm");
  f["wheelcollider"] = scenekit::ObjectRef(wheel);
  f["suspensionType"] = 1;
  f["axis"] = 2;
}

void Wheels(const CarModel& s, SceneNode& root) {
  SceneNode& models = root.Add("Wheels");
  SceneNode& colliders = root.Add("WheelColliders");
  const float r = s.wheelRadius, w = s.wheelWidth;
  // Tyres stand a little proud of the body's sides.
  const float x = BodyWidth(s) * 0.5f - w * 0.5f + 0.04f, z = s.wheelbase * 0.5f;
  constexpr float kTarget = 0.5f;
  const Vec3 centres[4] = {{-x, r, z}, {x, r, z}, {-x, r, -z}, {x, r, -z}};
  for (int i = 0; i < 4; ++i) {
    const float cornerMass = CornerMass(s, i < 2);
    const float spring = (1 - s.antiRollShare) * CornerRollRate(s, i < 2);
    const float damper = 2 * 0.35f * std::sqrt(spring * cornerMass);
    SceneNode& model = models.Add(kWheelNames[i]).At(centres[i]);
    // The stock tyre and rim, which the car's look swaps for a custom tyre.
    SceneNode& stock = model.Add("Stock");
    SceneNode& tyre = stock.Add("Tyre").Rotated({0, 0, 90}).Scaled({2 * r, w * 0.5f, 2 * r});
    scenekit::AddMesh(tyre, "Cylinder", kTyre);
    const float side = centres[i].x < 0 ? -1.0f : 1.0f;
    SceneNode& rim = stock.Add("Rim").At({side * 0.01f, 0, 0}).Rotated({0, 0, 90}).Scaled({1.3f * r, w * 0.5f, 1.3f * r});
    scenekit::AddMesh(rim, "Cylinder", kRim, false);
    // The collider's centre is the top of its travel; at rest it hangs targetPosition of the travel lower.
    SceneNode& wheel = colliders.Add(kWheelNames[i]).At(centres[i] + Vec3{0, kTarget * s.suspensionDistance, 0});
    auto& f = wheel.Component("WheelCollider");
    f["radius"] = r;
    f["mass"] = 15 + 40 * r;
    // Bearings and brake drag only: the tyre's rolling resistance is the wheel collider's.
    f["wheelDampingRate"] = 0.02f;
    f["suspensionDistance"] = s.suspensionDistance;
    f["forceAppPointDistance"] = s.rollCentre;
    f["suspensionSpring"] = {{"spring", spring}, {"damper", damper}, {"targetPosition", kTarget}};
    f["forwardFriction"] = {{"stiffness", s.grip}};
    f["sidewaysFriction"] = {{"stiffness", s.grip}};
    wheel.Component("Dravik_WheelCollider")["wheelModel"] = scenekit::ObjectRef(model);
    if (s.suspensionParts) SuspensionParts(s, root, wheel, kWheelNames[i], centres[i]);
  }
}

// The light types of the car's lamps (Dravik_Light).
enum class LampType { Head = 0, Brake = 1, Reverse = 2, Indicator = 3, Park = 4 };

// A lamp's light, off until the car turns it on, with a glow over the lamp shown while lit.
// Every lamp is a wide spot facing away from the car, so it lights the road and not its own body.
void Lamp(SceneNode& lights, const std::string& name, const Vec3& at, const Vec3& lampSize, LampType type,
          const Color& color, float range) {
  SceneNode& lamp = lights.Add(name).At(at);
  if (at.z < 0) lamp.Rotated({0, 180, 0});
  scenekit::AddLight(lamp, scenekit::LightKind::Spot, color, 0, range, 120);
  SceneNode& glow = lamp.Add("Glow").Scaled(lampSize + Vec3{0.01f, 0.01f, -lampSize.z + 0.01f});
  scenekit::AddMesh(glow, "Cube", kLampGlow, false);
  glow.Disable("MeshRenderer");
  lamp.Component("Dravik_LightEmission")["lightRenderer"] = scenekit::ObjectRef(glow);
  lamp.Component("Dravik_Light")["lightType"] = static_cast<int>(type);
}

void Lights(const CarModel& s, SceneNode& root) {
  SceneNode& lights = root.Add("Lights");
  const float W = BodyWidth(s), L = s.length, bh = s.bodyHeight, y0 = s.rideHeight;
  const Color amber{1, 0.55f, 0.05f, 1}, red{1, 0.08f, 0.04f, 1};
  const float front = L * 0.5f + 0.03f, rear = -L * 0.5f - 0.03f;
  for (float side : {-1.0f, 1.0f}) {
    const std::string left = side < 0 ? "Left" : "Right";
    Lamp(lights, "HeadLight" + left, {side * W * 0.34f, y0 + bh * 0.62f, front}, {W * 0.22f, bh * 0.18f, 0.03f},
         LampType::Head, {1, 0.95f, 0.85f, 1}, 50);
    Lamp(lights, "BrakeLight" + left, {side * W * 0.34f, y0 + bh * 0.7f, rear}, {W * 0.22f, bh * 0.16f, 0.03f},
         LampType::Brake, red, 5);
    Lamp(lights, "ReverseLight" + left, {side * W * 0.2f, y0 + bh * 0.7f, rear}, {W * 0.06f, bh * 0.16f, 0.03f},
         LampType::Reverse, {1, 1, 1, 1}, 6);
    Lamp(lights, "IndicatorFront" + left, {side * W * 0.47f, y0 + bh * 0.62f, front}, {W * 0.05f, bh * 0.14f, 0.04f},
         LampType::Indicator, amber, 3);
    Lamp(lights, "IndicatorRear" + left, {side * W * 0.47f, y0 + bh * 0.7f, rear}, {W * 0.05f, bh * 0.16f, 0.03f},
         LampType::Indicator, amber, 3);
    Lamp(lights, "ParkLight" + left, {side * W * 0.42f, y0 + 0.12f, -L * 0.5f - 0.12f}, {0.08f, 0.05f, 0.02f},
         LampType::Park, red, 2);
  }
}

// The rear-view mirror: a camera over the back of the roof looking back, drawing into a
// small picture of its own that the driving HUD shows.
void RearViewMirror(const CarModel& s, SceneNode& root) {
  const float top = s.rideHeight + s.bodyHeight + s.cabinHeight;
  const float back = s.length * (s.cabinOffset - s.cabinLength * 0.5f);
  SceneNode& mirror = root.Add("RearViewMirror").At({0, top + 0.15f, back}).Rotated({4, 180, 0});
  mirror.Component("Camera") = {{"fieldOfView", 20.f},       {"nearClipPlane", 0.5f},
                                {"farClipPlane", 60.f},      {"targetTextureWidth", 256},
                                {"targetTextureHeight", 80}};
  mirror.Component("Dravik_Mirror");
}

// The car controller with its wheels, centre of mass, leaning body and tuning.
void Controller(const CarModel& s, SceneNode& root) {
  auto ref = [&root](const std::string& path) {
    const SceneNode* node = root.Find(path);
    return node ? scenekit::ObjectRef(*node) : nlohmann::json(nullptr);
  };
  auto& c = root.Component("Dravik_CarControllerV3");
  for (const std::string wheel : kWheelNames) {
    c[wheel + "WheelTransform"] = ref("Wheels/" + wheel);
    c[wheel + "WheelCollider"] = ref("WheelColliders/" + wheel);
  }
  c["COM"] = ref("COM");
  c["chassis"] = ref("Chassis");
  c["_wheelTypeChoise"] = static_cast<int>(s.drive);
  if (s.drive == Drive::Biased) c["biasedWheelTorque"] = 100 * s.rearDriveShare;
  c["engineTorque"] = FirstGearWheelTorque(s);
  c["brakeTorque"] = BrakeTorque(s);
  c["maxspeed"] = CutOffSpeed(s);
  c["maxEngineRPM"] = s.redline;
  c["totalGears"] = s.totalGears;
  // The box shifts up near each gear's redline.
  c["gearShiftingThreshold"] = 1.0f;
  c["autoGenerateTargetSpeedsForChangingGear"] = false;
  c["targetSpeedForGear"] = ShiftSpeeds(s);
  c["gearShiftingDelay"] = s.shiftTime;
  if (s.totalGears == 1 || s.launchControl) {
    // A single-speed motor drives through no clutch; launch control closes it at once.
    c["clutchInertia"] = 0.0f;
    c["useClutchMarginAtFirstGear"] = false;
  }
  c["autoGenerateGearCurves"] = false;
  nlohmann::json curves = nlohmann::json::array();
  for (const auto& points : GearCurves(s)) {
    nlohmann::json keys = nlohmann::json::array();
    for (size_t k = 0; k < points.size(); ++k) {
      // Straight between the points: both tangents of a stretch are its slope.
      const auto slope = [&points](size_t a, size_t b) {
        return (points[b].torque - points[a].torque) / (points[b].speed - points[a].speed);
      };
      const float in = k > 0 ? slope(k - 1, k) : 0.f;
      const float out = k + 1 < points.size() ? slope(k, k + 1) : 0.f;
      keys.push_back({{"time", points[k].speed}, {"value", points[k].torque}, {"inTangent", in}, {"outTangent", out}});
    }
    curves.push_back({{"keys", keys}});
  }
  c["engineTorqueCurve"] = curves;
  c["steerAngle"] = s.steerAngle;
  // Three engine loops recorded low, in the middle and high in the revs, and an idle.
  c["audioType"] = 2;
  c["engineStartClip"] = scenekit::AssetRef("engine_start");
  c["engineClipLow"] = scenekit::AssetRef("engine_low");
  c["engineClipMed"] = scenekit::AssetRef("engine_mid");
  c["engineClipHigh"] = scenekit::AssetRef("engine_high");
  c["engineClipIdle"] = scenekit::AssetRef("engine_idle");
  c["highspeedsteerAngle"] = s.steerAngle * 0.35f;
  c["antiRollFrontHorizontal"] = AntiRollBar(s, true);
  c["antiRollRearHorizontal"] = AntiRollBar(s, false);
}

}  // namespace

std::string CarTemplateName(int index) { return "Cars/Car" + std::to_string(index); }
std::string BodyMeshName(int index) { return "Cars/Body" + std::to_string(index); }
scenekit::Vec3 BodyPanelSize(const CarModel& s) { return {BodyWidth(s), s.rideHeight + s.bodyHeight - Sill(s), s.length}; }

void BuildCar(const CarModel& s, int index, SceneNode& root, scenekit::MaterialSet& materials) {
  AddCarMaterials(materials);
  const std::string paint = "Materials/Cars/Paint" + std::to_string(index);
  // White: the car's look tints it with the body colour of the car or of its owner.
  scenekit::MaterialData paintMaterial;
  paintMaterial.glossiness = 0.75f;
  materials[paint] = paintMaterial;

  root.name = "Car" + std::to_string(index);
  root.tag = "Player";
  scenekit::AddRigidbody(root, s.mass, 0, 0.05f);
  root.Component("Rigidbody")["quadraticDrag"] = AirDrag(s);
  Body(s, index, paint, root);
  Wheels(s, root);
  Lights(s, root);

  SceneNode& colliders = root.Add("Colliders");
  const float W = BodyWidth(s), bh = s.bodyHeight, y0 = s.rideHeight;
  SceneNode& body = colliders.Add("Body").At({0, y0 + bh * 0.5f, 0}).Tagged("BodyCollider");
  scenekit::AddBoxCollider(body, {}, {W, bh, s.length});
  SceneNode& cabin = colliders.Add("Cabin").At({0, y0 + bh + s.cabinHeight * 0.5f, s.length * s.cabinOffset}).Tagged("BodyCollider");
  scenekit::AddBoxCollider(cabin, {}, {W * 0.84f, s.cabinHeight, s.length * s.cabinLength});

  root.Add("COM").At({0, s.comHeight, (s.frontWeight - 0.5f) * s.wheelbase});
  root.Add("HoodCamera").At({0, y0 + bh + 0.25f, s.length * 0.12f}).Component("Dravik_HoodCamera");
  root.Add("WheelCamera")
      .At({s.width * 0.5f + 0.15f, s.wheelRadius + 0.1f, s.wheelbase * 0.5f - s.wheelRadius - 0.4f})
      .Component("Dravik_WheelCamera");
  RearViewMirror(s, root);
  Controller(s, root);
  if (s.exhaust) {
    SceneNode& exhaust = root.Add("Exhaust").At({s.width * 0.3f, y0 + 0.08f, -s.length * 0.5f - 0.12f}).Rotated({0, 180, 0});
    SceneNode& pipe = exhaust.Add("Pipe").Rotated({90, 0, 0}).Scaled({0.09f, 0.08f, 0.09f});
    scenekit::AddMesh(pipe, "Cylinder", kChrome, false);
    ExhaustFlame(exhaust);
  }
  BuildLook(s, index, root, materials);
  AddSeat(s, root);
}

}  // namespace cargen
