/*
 * Writes the template of a car's explosion and then one car template for each paint colour. Every
 * car holds its intact parts, its wreck, its fire and smoke and its night lights side by side,
 * with all but the intact parts inactive. The car's script gets references to each group, so it
 * can swap one for another without building anything. Materials are registered separately, under
 * the same names the meshes use.
 */
#include "tools/chargen/TrafficCars.h"

#include <vector>

#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::SceneNode;

constexpr const char* kExplosion = "Traffic/CarExplosion";
constexpr const char* kGlass = "Materials/Traffic/Glass";
constexpr const char* kCharred = "Materials/Traffic/Charred";
constexpr const char* kSmoke = "Materials/Traffic/Smoke";
constexpr const char* kFlame = "Materials/Traffic/Flame";
constexpr const char* kLamp = "Materials/Traffic/Lamp";

// The traffic's plain car colours, so a shot car looks like the cars around it.
const scenekit::Color kPaints[] = {{0.75f, 0.1f, 0.1f, 1},  {0.1f, 0.25f, 0.6f, 1}, {0.85f, 0.85f, 0.82f, 1},
                                   {0.1f, 0.1f, 0.12f, 1},  {0.55f, 0.57f, 0.6f, 1}, {0.9f, 0.65f, 0.1f, 1},
                                   {0.15f, 0.45f, 0.25f, 1}, {0.45f, 0.2f, 0.45f, 1}};
// Counted from the array, and checked against the public number of looks, so adding a colour
// without changing that number stops the build.
constexpr int kPaintCount = static_cast<int>(sizeof(kPaints) / sizeof(kPaints[0]));
static_assert(kPaintCount == kTrafficCarLooks);

std::string Paint(int i) { return "Materials/Traffic/Paint" + std::to_string(i); }

// Keeps the order of the nodes, which matters where two lists are matched by position. The
// pointers must not be null.
json Refs(const std::vector<const SceneNode*>& nodes) {
  json list = json::array();
  for (const SceneNode* n : nodes) list.push_back(scenekit::ObjectRef(*n));
  return list;
}

void Emitter(SceneNode& node, const char* material, float rate, float speed, float size, float life,
             const scenekit::Color& color, float rise) {
  auto& p = node.Component("ParticleSystem");
  p["materials"] = json::array({scenekit::AssetRef(material)});
  p["duration"] = 1;
  p["loop"] = true;
  p["startSpeed"] = speed;
  p["startSize"] = size;
  p["startLifetime"] = life;
  p["startColor"] = scenekit::ToJson(color);
  // A negative modifier turns gravity round, so a positive rise makes the particles drift upwards.
  p["gravityModifier"] = -rise;
  p["shapeAngle"] = 15;
  p["shapeRadius"] = 0.3f;
  // About rate times life particles are alive at once, and four are added as slack: smoke gets 14
  // * 2.5 + 4 = 39, flames 30 * 0.6 + 4 = 22. A lower cap would make the stream stutter.
  p["maxParticles"] = static_cast<int>(rate * life) + 4;
  p["emission"] = {{"rateOverTime", rate}};
  // Value 1 is world space: particles already released stay behind when the car moves.
  p["simulationSpace"] = 1;
}

void BuildCar(SceneNode& car, int paint) {
  SceneNode& body = car.Add("Body").At({0, 0.5f, 0}).Scaled({1.8f, 0.6f, 4.4f});
  scenekit::AddMesh(body, "Cube", Paint(paint));
  // Its underside, 1.05 - 0.25 = 0.8 m, rests exactly on top of the body.
  SceneNode& cabin = car.Add("Cabin").At({0, 1.05f, -0.3f}).Scaled({1.6f, 0.5f, 2.3f});
  scenekit::AddMesh(cabin, "Cube", kGlass);

  // The wreck: the body sagged and blackened, the roof pushed in.
  SceneNode& poses = car.Add("WreckPoses");
  SceneNode& wreckBody = car.Add("WreckBody").At({0, 0.4f, 0}).Rotated({0, 0, 2}).Scaled({1.85f, 0.5f, 4.3f}).Inactive();
  scenekit::AddMesh(wreckBody, "Cube", kCharred);
  SceneNode& wreckCabin = car.Add("WreckCabin").At({0.05f, 0.8f, -0.4f}).Rotated({-4, 3, 0}).Scaled({1.5f, 0.3f, 2.0f}).Inactive();
  scenekit::AddMesh(wreckCabin, "Cube", kCharred);
  // Copies of the wreck pieces' places, without their scale, on nodes of their own, so the pose is
  // still known after a piece has been moved. The pieces must be built first.
  SceneNode& bodyRest = poses.Add("WreckBody").At(wreckBody.position).Rotated(wreckBody.euler);
  SceneNode& cabinRest = poses.Add("WreckCabin").At(wreckCabin.position).Rotated(wreckCabin.euler);

  // The turn of -90 degrees points the emitter's forward axis up.
  SceneNode& smoke = car.Add("Smoke").At({0, 0.9f, 1.6f}).Rotated({-90, 0, 0}).Inactive();
  Emitter(smoke, kSmoke, 14, 1.2f, 1.1f, 2.5f, {0.25f, 0.25f, 0.25f, 0.6f}, 0.05f);
  SceneNode& flames = car.Add("Flames").At({0, 0.85f, 1.5f}).Rotated({-90, 0, 0}).Inactive();
  Emitter(flames, kFlame, 30, 1.5f, 0.6f, 0.6f, {1, 0.5f, 0.12f, 1}, 0.1f);
  scenekit::AddLight(flames, scenekit::LightKind::Point, {1, 0.5f, 0.15f, 1}, 3, 8);

  SceneNode& lights = car.Add("NightLights").Inactive();
  for (const float side : {-0.6f, 0.6f}) {
    // The body's front is at 2.2 m; a lamp 0.02 m thick centred at 2.21 sits right on it.
    SceneNode& lamp = lights.Add(side < 0 ? "LampLeft" : "LampRight").At({side, 0.6f, 2.21f}).Scaled({0.3f, 0.12f, 0.02f});
    scenekit::AddMesh(lamp, "Cube", kLamp, false);
  }
  // One beam from the middle, tipped 8 degrees towards the road, serves both lamps.
  scenekit::AddLight(lights.Add("Beam").At({0, 0.6f, 2.3f}).Rotated({8, 0, 0}), scenekit::LightKind::Spot,
                     {1, 0.95f, 0.8f, 1}, 2, 25, 60);

  car.Component("AudioSource") = {{"spatialBlend", 1}, {"minDistance", 5}, {"playOnAwake", false}};
  // DestroyedObj and DefaultPosition run in the same order, body then cabin; keep them in step.
  car.Component("Npc_Car_Function") = {{"ExplosionSound", scenekit::AssetRef("explosion")},
                                       {"ExplosionTemplate", {{"template", kExplosion}}},
                                       {"ExlosSmoke", scenekit::ObjectRef(smoke)},
                                       {"ExplosFlamor", scenekit::ObjectRef(flames)},
                                       {"NightLights", scenekit::ObjectRef(lights)},
                                       {"DestroyedObj", Refs({&wreckBody, &wreckCabin})},
                                       {"DefaultPosition", Refs({&bodyRest, &cabinRest})},
                                       {"DefaultObj", Refs({&body, &cabin})}};
}

}  // namespace

void AddTrafficCarMaterials(scenekit::MaterialSet& m) {
  for (int i = 0; i < kPaintCount; ++i) m[Paint(i)] = {"Standard", kPaints[i], {0, 0, 0, 1}, 0.6f, "", 1};
  m[kGlass] = {"Standard", {0.12f, 0.15f, 0.2f, 1}, {0, 0, 0, 1}, 0.9f, "", 1};
  m[kCharred] = {"Standard", {0.07f, 0.06f, 0.055f, 1}, {0, 0, 0, 1}, 0.05f, "", 1};
  m[kSmoke] = {"Particles/Alpha Blended", {0.3f, 0.3f, 0.3f, 0.6f}, {0, 0, 0, 1}, 0, "", 1};
  m[kFlame] = {"Particles/Additive", {1, 0.55f, 0.15f, 1}, {1, 0.55f, 0.15f, 1}, 0, "", 1};
  m[kLamp] = {"Standard", {1, 0.97f, 0.85f, 1}, {1, 0.95f, 0.8f, 1}, 0.5f, "", 1};
}

// Stops at the first template that can't be written and returns false; those written before it
// stay on disk.
bool WriteTrafficCarTemplates(const std::filesystem::path& root, std::string& error) {
  SceneNode explosion("CarExplosion");
  auto& p = explosion.Component("ParticleSystem");
  p["materials"] = json::array({scenekit::AssetRef(kFlame)});
  p["duration"] = 0.1f;
  p["loop"] = false;
  p["startSpeed"] = 9;
  p["startSize"] = 1.4f;
  p["startLifetime"] = 0.9f;
  p["startColor"] = scenekit::ToJson(scenekit::Color{1, 0.6f, 0.2f, 1});
  p["gravityModifier"] = 0.3f;
  p["shapeAngle"] = 60;
  p["maxParticles"] = 90;
  // A burst: 900 a second for 0.1 s gives 90 particles, just the maximum set above.
  p["emission"] = {{"rateOverTime", 900}};
  p["simulationSpace"] = 1;
  scenekit::AddLight(explosion, scenekit::LightKind::Point, {1, 0.6f, 0.2f, 1}, 8, 16);
  // The last particle is gone after about 0.1 + 0.9 = 1 s, well before the object removes itself.
  explosion.Component("AutoDestroy") = {{"SecondsToDestroy", 3}};
  if (!scenekit::WriteTemplate(root, kExplosion, explosion, error)) return false;
  for (int i = 0; i < kPaintCount; ++i) {
    SceneNode car("TrafficCar");
    BuildCar(car, i);
    if (!scenekit::WriteTemplate(root, TrafficCarTemplate(i), car, error)) return false;
  }
  return true;
}

}  // namespace chargen
