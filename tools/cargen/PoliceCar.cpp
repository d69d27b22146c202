/*
 * Fills the caller's scene node with a complete police car and adds the car's own materials to the
 * caller's set. The helpers above BuildPoliceCar hang parts under a parent node, laid out in
 * metres with y up, z forward and the left side at negative x. BuildPoliceCar then ties the parts
 * together by storing ObjectRefs to them in components, so a part has to exist before the
 * component that names it. Nothing is written to disk here; the finished tree and the set go back
 * to the caller.
 */
#include "tools/cargen/PoliceCar.h"

#include <string>

#include "tools/scenekit/Components.h"

namespace cargen {
namespace {

using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;

// The seven Police names are both the keys BuildPoliceCar fills in the material set and the
// strings the meshes carry, so a rename here changes both ends together.
const std::string kWhite = "Materials/Cars/Police/White";
const std::string kBlack = "Materials/Cars/Police/Black";
const std::string kWindow = "Materials/Cars/Police/Window";
const std::string kCharred = "Materials/Cars/Police/Charred";
const std::string kRed = "Materials/Cars/Police/Red";
const std::string kBlue = "Materials/Cars/Police/Blue";
const std::string kLamp = "Materials/Cars/Police/Lamp";
// These three are only referred to; BuildPoliceCar puts no entry for them into the set.
const std::string kSmokeMaterial = "Materials/Cars/Look/Smoke";
const std::string kFireMaterial = "Materials/Cars/Look/Fire";
const std::string kTyreMaterial = "Materials/Cars/Tyre";
constexpr const char* kPoliceman = "Characters/Policeman";
constexpr const char* kExplosion = "Weapons/Explosion";
constexpr int kPoliceIconKind = 2;
// Clips are named siren_0 to siren_7, so raising the count needs an asset for each new number.
constexpr int kSirenClips = 8;

constexpr float kWheelRadius = 0.34f;
constexpr float kHalfTrack = 0.78f;
constexpr float kHalfBase = 1.35f;

// The size is the node's own scale, so anything added under the returned box's node would be
// stretched with it. Parts that belong together are siblings for that reason.
void Box(SceneNode& parent, const std::string& name, const Vec3& at, const Vec3& size, const std::string& material) {
  SceneNode& box = parent.Add(name).At(at).Scaled(size);
  scenekit::AddMesh(box, "Cube", material);
}

// The intact body: black lower half and doors, white upper half and roof, dark windows.
void Body(SceneNode& body) {
  // The layers stack without gaps: Lower spans 0.3 to 0.7 m, Upper 0.7 to 0.9 and Cabin 0.9 to
  // 1.44. A change to one height has to move the layers above it, and the light bar too.
  Box(body, "Lower", {0, 0.5f, 0}, {1.8f, 0.4f, 4.5f}, kBlack);
  Box(body, "Upper", {0, 0.8f, 0}, {1.8f, 0.2f, 4.5f}, kWhite);
  Box(body, "Cabin", {0, 1.17f, -0.2f}, {1.62f, 0.54f, 2.3f}, kWindow);
  Box(body, "Roof", {0, 1.46f, -0.2f}, {1.64f, 0.05f, 2.1f}, kWhite);
  Box(body, "Bumper", {0, 0.4f, 2.28f}, {1.82f, 0.22f, 0.1f}, kBlack);
}

// Flattened, burnt-out parts shown in place of the body once it is wrecked.
void Wreck(SceneNode& wreck) {
  // Wheels, light bar and headlamps hang from the root and not from Body, so swapping Body for
  // this leaves them as they are.
  Box(wreck, "Shell", {0, 0.45f, 0}, {1.8f, 0.45f, 4.4f}, kCharred);
  Box(wreck, "Cabin", {0, 0.85f, -0.3f}, {1.5f, 0.35f, 2.1f}, kCharred);
}

void LightBar(SceneNode& root) {
  SceneNode& bar = root.Add("LightBar").At({0, 1.52f, -0.2f});
  Box(bar, "Base", {0, 0, 0}, {1.2f, 0.06f, 0.25f}, kBlack);
  Box(bar, "Red", {-0.33f, 0.07f, 0}, {0.5f, 0.1f, 0.22f}, kRed);
  Box(bar, "Blue", {0.33f, 0.07f, 0}, {0.5f, 0.1f, 0.22f}, kBlue);
  SceneNode& red = bar.Add("RedLight").At({-0.33f, 0.25f, 0});
  scenekit::AddLight(red, scenekit::LightKind::Point, {1, 0.05f, 0.05f, 1}, 0, 12);
  SceneNode& blue = bar.Add("BlueLight").At({0.33f, 0.25f, 0});
  scenekit::AddLight(blue, scenekit::LightKind::Point, {0.1f, 0.25f, 1, 1}, 0, 12);
  // No clip is set on this source; the list of siren clips goes to PoliceLights below, together
  // with a reference to the source.
  SceneNode& siren = root.Add("Siren").At({0, 1.2f, 1.5f});
  siren.Component("AudioSource") = {{"loop", true}, {"playOnAwake", true}, {"spatialBlend", 1}, {"volume", 0.7f}};
  nlohmann::json clips = nlohmann::json::array();
  for (int i = 0; i < kSirenClips; ++i) clips.push_back(scenekit::AssetRef("siren_" + std::to_string(i)));
  bar.Component("PoliceLights") = {{"activeLight", true},
                                   {"policeAudioSource", ObjectRef(siren)},
                                   {"policeAudioClips", clips},
                                   {"RedLights", nlohmann::json::array({ObjectRef(red)})},
                                   {"BlueLights", nlohmann::json::array({ObjectRef(blue)})}};
}

// Headlamps and their beam, switched on at night in the city.
SceneNode& NightLights(SceneNode& root) {
  SceneNode& lights = root.Add("NightLights").Inactive();
  for (const float side : {-0.6f, 0.6f}) {
    // At z 2.26 and 0.02 m thick, a lamp spans 2.25 to 2.27, so its back lies on the front face of
    // the body.
    SceneNode& lamp = lights.Add(side < 0 ? "LampLeft" : "LampRight").At({side, 0.6f, 2.26f}).Scaled({0.3f, 0.12f, 0.02f});
    scenekit::AddMesh(lamp, "Cube", kLamp, false);
  }
  // One spot midway between the lamps serves for both. It stands at z 2.4, ahead of the bumper's
  // front at 2.33, so no part of the car is in its way.
  scenekit::AddLight(lights.Add("Beam").At({0, 0.6f, 2.4f}).Rotated({8, 0, 0}), scenekit::LightKind::Spot,
                     {1, 0.95f, 0.8f, 1}, 2, 25, 60);
  return lights;
}

SceneNode& Effect(SceneNode& root, const std::string& name, const std::string& material, const scenekit::Color& color,
                  float size) {
  // Sits over the bonnet, 0.2 m above the top of Upper. It loops, but being inactive it shows
  // nothing until its node is switched on.
  SceneNode& fx = root.Add(name).At({0, 1.1f, 1.4f}).Inactive();
  auto& p = fx.Component("ParticleSystem");
  p["materials"] = nlohmann::json::array({scenekit::AssetRef(material)});
  p["loop"] = true;
  p["startSpeed"] = 1.5f;
  p["startSize"] = size;
  p["startLifetime"] = 1.5f;
  p["startColor"] = scenekit::ToJson(color);
  return fx;
}

}  // namespace

// References such as body, wreck and lights are used after many more Add calls on the root, so
// this code counts on Add leaving earlier children where they are in memory.
void BuildPoliceCar(SceneNode& root, scenekit::MaterialSet& materials) {
  materials[kWhite] = {"Standard", {0.92f, 0.92f, 0.94f, 1}, {0, 0, 0, 1}, 0.6f, "", 1};
  materials[kBlack] = {"Standard", {0.05f, 0.05f, 0.07f, 1}, {0, 0, 0, 1}, 0.6f, "", 1};
  materials[kWindow] = {"Standard", {0.08f, 0.1f, 0.14f, 1}, {0, 0, 0, 1}, 0.9f, "", 1};
  materials[kCharred] = {"Standard", {0.09f, 0.08f, 0.07f, 1}, {0, 0, 0, 1}, 0.05f, "", 1};
  materials[kRed] = {"Standard", {1, 0.1f, 0.1f, 1}, {0.9f, 0.05f, 0.05f, 1}, 0.5f, "", 1};
  materials[kBlue] = {"Standard", {0.1f, 0.25f, 1, 1}, {0.05f, 0.15f, 0.9f, 1}, 0.5f, "", 1};
  materials[kLamp] = {"Standard", {1, 0.97f, 0.85f, 1}, {1, 0.95f, 0.8f, 1}, 0.5f, "", 1};

  root.Tagged("Police");
  // Spans 0.3 to 1.2 m in height, which leaves 0.3 m under the car for the wheel colliders to hold
  // it up. The roof and light bar stand above it.
  scenekit::AddBoxCollider(root, {0, 0.75f, 0}, {1.8f, 0.9f, 4.5f});
  scenekit::AddRigidbody(root, 1300, 0.02f, 0.1f);
  // A node keeps one component per name, so the siren and the radio have nodes of their own; a
  // second AudioSource here would replace this one's settings.
  root.Component("AudioSource") = {{"spatialBlend", 1}, {"playOnAwake", false}};
  root.Component("MinimapIcon") = {{"kind", kPoliceIconKind}, {"color", scenekit::ToJson(scenekit::Color{0.2f, 0.4f, 1, 1})}};

  SceneNode& body = root.Add("Body");
  Body(body);
  SceneNode& wreck = root.Add("Wreck").Inactive();
  Wreck(wreck);
  // An empty node at the car's origin, handed to PoliceCarAIV3 as DefaultPosition beside the wreck
  // and the body.
  SceneNode& wreckRest = root.Add("WreckRest");
  LightBar(root);
  SceneNode& lights = NightLights(root);
  SceneNode& radio = root.Add("Radio").At({0, 1, 0});
  radio.Component("AudioSource") = {
      {"clip", scenekit::AssetRef("police_radio")}, {"loop", true}, {"playOnAwake", true}, {"spatialBlend", 1}, {"volume", 0.4f}};

  // Two trees with the same child names: what is seen under Wheels, what touches the road under
  // WheelColliders. Index i means the same corner in both, and in wheelRefs and modelRefs.
  SceneNode& models = root.Add("Wheels");
  SceneNode& colliders = root.Add("WheelColliders");
  const char* names[4] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
  const Vec3 centres[4] = {{-kHalfTrack, kWheelRadius, kHalfBase}, {kHalfTrack, kWheelRadius, kHalfBase},
                           {-kHalfTrack, kWheelRadius, -kHalfBase}, {kHalfTrack, kWheelRadius, -kHalfBase}};
  nlohmann::json wheelRefs[4], modelRefs[4];
  for (int i = 0; i < 4; ++i) {
    SceneNode& model = models.Add(names[i]).At(centres[i]);
    // The quarter turn lays the cylinder's axis along the axle. It is on a child so that the model
    // node itself stays unrotated and can be steered and spun without losing it.
    SceneNode& tyre = model.Add("Tyre").Rotated({0, 0, 90}).Scaled({2 * kWheelRadius, 0.12f, 2 * kWheelRadius});
    scenekit::AddMesh(tyre, "Cylinder", kTyreMaterial);
    // Raised by 0.1 m, which is suspensionDistance 0.2 times targetPosition 0.5: at that point of
    // its travel the wheel centre is back at 0.34 m, its radius, and the tyre meets the ground.
    // Change the three numbers together.
    SceneNode& wheel = colliders.Add(names[i]).At(centres[i] + Vec3{0, 0.1f, 0});
    wheel.Component("WheelCollider") = {{"radius", kWheelRadius},
                                        {"mass", 30},
                                        {"suspensionDistance", 0.2f},
                                        {"suspensionSpring", {{"spring", 45000}, {"damper", 3500}, {"targetPosition", 0.5f}}},
                                        {"forwardFriction", {{"stiffness", 1.5f}}},
                                        {"sidewaysFriction", {{"stiffness", 1.5f}}}};
    wheelRefs[i] = ObjectRef(wheel);
    modelRefs[i] = ObjectRef(model);
  }
  SceneNode& front = root.Add("CarFront").At({0, 0.5f, 2.25f});
  // The rear pair are indices 2 and 3 of the names array, where they are called Rear and not back.
  root.Component("CarAI") = {{"frontLeft", wheelRefs[0]}, {"frontRight", wheelRefs[1]}, {"backLeft", wheelRefs[2]},
                             {"backRight", wheelRefs[3]}, {"wheelFL", modelRefs[0]},    {"wheelFR", modelRefs[1]},
                             {"wheelBL", modelRefs[2]},   {"wheelBR", modelRefs[3]},    {"carFront", ObjectRef(front)},
                             {"MaxRPM", 300}};
  // Points at the car itself, since CarAI is a component of this same node.
  root.Component("controllingCarAI") = {{"carAI", ObjectRef(root)}};
  // Holds the car while a traffic car stands in the way ahead.
  SceneNode& sensor = root.Add("Sensor").At({0, 0.8f, 4.5f});
  // A trigger 3.5 m long centred at z 4.5, so it covers 2.75 to 6.25. It starts 0.42 m ahead of
  // the bumper, clear of the car's own collider.
  scenekit::AddBoxCollider(sensor, {}, {1.6f, 1.2f, 3.5f}, true);
  sensor.Component("SensorManager") = {{"tagName", "TrafficCar"}};

  SceneNode& smoke = Effect(root, "Smoke", kSmokeMaterial, {0.25f, 0.25f, 0.25f, 0.8f}, 1.2f);
  SceneNode& flames = Effect(root, "Flames", kFireMaterial, {1, 0.5f, 0.1f, 1}, 0.8f);
  // The body is 0.9 m to a side, so each exit is 1.3 m clear of it.
  SceneNode& exitLeft = root.Add("PatrolExitLeft").At({-2.2f, 0.3f, 0});
  SceneNode& exitRight = root.Add("PatrolExitRight").At({2.2f, 0.3f, 0});
  // The explosion and the policeman are given by template name, while the other parts are nodes
  // already in this tree. The keys are written out as spelled, so correcting one would change the
  // field's name.
  root.Component("PoliceCarAIV3") = {{"ExplosionSound", scenekit::AssetRef("explosion")},
                                     {"ExplosionTemplate", {{"template", kExplosion}}},
                                     {"ExlosSmoke", ObjectRef(smoke)},
                                     {"ExplosFlamor", ObjectRef(flames)},
                                     {"NightLights", ObjectRef(lights)},
                                     {"DestroyedObj", nlohmann::json::array({ObjectRef(wreck)})},
                                     {"DefaultPosition", nlohmann::json::array({ObjectRef(wreckRest)})},
                                     {"DefaultObj", nlohmann::json::array({ObjectRef(body)})},
                                     {"Npc_PoliceMan", {{"template", kPoliceman}}},
                                     {"PatrolExitPosLeft", ObjectRef(exitLeft)},
                                     {"PatrolExitPosRight", ObjectRef(exitRight)}};
}

}  // namespace cargen
