#include "tools/cargen/CarLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "tools/cargen/CarTemplate.h"
#include "tools/cargen/LookTextures.h"
#include "tools/scenekit/Components.h"
#include "tools/scenekit/DataWriter.h"

namespace cargen {
namespace {

using scenekit::Color;
using scenekit::SceneNode;
using scenekit::Vec3;

// The parts' colours; neighbouring variants step through it so that they differ.
const std::array<std::pair<const char*, Color>, 12> kPalette = {{
    {"Chrome", {0.86f, 0.86f, 0.9f, 1}},
    {"Black", {0.05f, 0.05f, 0.06f, 1}},
    {"Gold", {0.85f, 0.65f, 0.15f, 1}},
    {"Red", {0.8f, 0.08f, 0.06f, 1}},
    {"Blue", {0.1f, 0.25f, 0.85f, 1}},
    {"White", {0.95f, 0.95f, 0.95f, 1}},
    {"Bronze", {0.55f, 0.35f, 0.15f, 1}},
    {"Green", {0.1f, 0.6f, 0.2f, 1}},
    {"Orange", {0.95f, 0.45f, 0.05f, 1}},
    {"Purple", {0.5f, 0.15f, 0.7f, 1}},
    {"Gunmetal", {0.27f, 0.29f, 0.32f, 1}},
    {"Cyan", {0.1f, 0.75f, 0.85f, 1}},
}};
const std::string kPartMaterials = "Materials/Cars/Parts/";
const std::string kTyre = "Materials/Cars/Tyre";
const std::string kGlyph = "Materials/Cars/Look/Glyph";
const std::string kPlate = "Materials/Cars/Look/Plate";
const std::string kSticker = "Materials/Cars/Look/Sticker";
const std::string kInterior = "Materials/Cars/Look/Interior";
const std::string kHeadLightPool = "Materials/Cars/Look/HeadLightPool";
const std::string kNeonPool = "Materials/Cars/Look/NeonPool";
const std::string kSmoke = "Materials/Cars/Look/Smoke";
const std::string kFire = "Materials/Cars/Look/Fire";
const std::string kPoliceRed = "Materials/Cars/Look/PoliceRed";
const std::string kPoliceBlue = "Materials/Cars/Look/PoliceBlue";

std::string Paint(int i) { return kPartMaterials + kPalette[static_cast<size_t>(i) % kPalette.size()].first; }

void AddLookMaterials(scenekit::MaterialSet& set) {
  for (const auto& [name, color] : kPalette) {
    scenekit::MaterialData m;
    m.color = color;
    m.glossiness = std::string(name) == "Black" ? 0.4f : 0.85f;
    set[kPartMaterials + name] = m;
  }
  auto add = [&set](const std::string& name, const std::string& shader, Color color, float gloss = 0.3f,
                    const std::string& texture = {}, Color emission = {0, 0, 0, 1}) {
    scenekit::MaterialData m;
    m.shader = shader;
    m.color = color;
    m.glossiness = gloss;
    m.texture = texture;
    m.emission = emission;
    set[name] = m;
  };
  const LookTables& pictures = LookTextureNames();
  add(kGlyph, "Sprites/Default", {1, 1, 1, 1}, 0, pictures.digits[0]);
  add(kPlate, "Standard", {1, 1, 1, 1}, 0.5f);
  add(kSticker, "Sprites/Default", {1, 1, 1, 1}, 0, pictures.stickers[0]);
  add(kInterior, "Standard", {0.55f, 0.55f, 0.55f, 1}, 0.2f);
  add(kHeadLightPool, "Projector/Light", {1, 1, 1, 1}, 0, pictures.lightPool);
  add(kNeonPool, "Projector/Light", {0, 0, 0, 1}, 0, pictures.lightPool);
  add(kSmoke, "Particles/Alpha Blended", {0.5f, 0.5f, 0.52f, 0.75f}, 0, pictures.puff);
  add(kFire, "Particles/Additive", {1, 0.5f, 0.12f, 1}, 0, pictures.puff);
  add(kPoliceRed, "Standard", {0.9f, 0.05f, 0.05f, 1}, 0.9f, {}, {0.6f, 0, 0, 1});
  add(kPoliceBlue, "Standard", {0.05f, 0.15f, 0.95f, 1}, 0.9f, {}, {0, 0.1f, 0.6f, 1});
}

SceneNode& Shape(SceneNode& parent, const std::string& name, const std::string& primitive, const Vec3& at,
                 const Vec3& size, const std::string& material, const Vec3& euler = {}) {
  SceneNode& node = parent.Add(name).At(at).Scaled(size).Rotated(euler);
  scenekit::AddMesh(node, primitive, material, false);
  return node;
}

// A variant holder: variant 0 is empty, every other one holds its shapes. All but variant 0
// start hidden; the look shows the saved one.
SceneNode& Variant(SceneNode& list, int i) {
  SceneNode& v = list.Add(list.name + std::to_string(i));
  if (i != 0) v.Inactive();
  return v;
}

// ---- Shared parts, for a unit car: x across in metres of a 1 m wide body, y up from the
// surface they sit on, z along. ----

// Rims of a wheel of radius 1, its axle along x, 0.8 wide. The disc is the variant's own
// renderer, so the rim colour reaches it; spokes and caps are its children.
void Rims(SceneNode& rims) {
  for (int i = 0; i < PartCounts::kRims; ++i) {
    SceneNode& v = Variant(rims, i);
    if (i == 0) continue;
    const float f = 0.55f + 0.05f * static_cast<float>((i / 4) % 5);  // rim radius, of the tyre's
    v.Rotated({0, 0, 90}).Scaled({2 * f, 0.4f, 2 * f});
    scenekit::AddMesh(v, "Cylinder", Paint(i * 5), false);
    const std::string accent = Paint(i * 5 + 3);
    // In the disc's own frame: y is the axle, x and z the wheel's face. Spokes and caps stand
    // well proud of the disc's faces, so they never flicker against them.
    switch (i % 4) {
      case 1:  // an X of two spokes
        for (int k = 0; k < 2; ++k)
          Shape(v, "Spoke" + std::to_string(k), "Cube", {}, {0.18f, 2.6f, 0.95f}, accent, {0, 45.f + 90.f * k, 0});
        break;
      case 2:  // a six-arm star
        for (int k = 0; k < 3; ++k)
          Shape(v, "Spoke" + std::to_string(k), "Cube", {}, {0.1f, 2.6f, 0.95f}, accent, {0, 60.f * k, 0});
        break;
      case 3:  // a big centre cap
        Shape(v, "Cap", "Sphere", {}, {0.5f, 2.6f, 0.5f}, accent);
        break;
      default:  // a plain dish with a small hub
        Shape(v, "Hub", "Cylinder", {}, {0.22f, 1.5f, 0.22f}, accent);
        break;
    }
  }
}

// Rear-deck wings, 1 m wide, standing on the deck.
void Spoilers(SceneNode& spoilers) {
  struct Wing {
    float height, width, chord, thickness, tilt;
    bool posts, plates;
  };
  const Wing wings[PartCounts::kSpoilers] = {
      {},
      {0.02f, 0.9f, 0.12f, 0.04f, 0, false, false},   // lip
      {0.15f, 0.95f, 0.25f, 0.04f, 0, true, false},   // low wing
      {0.25f, 1.0f, 0.3f, 0.05f, -6, true, false},    // mid wing
      {0.4f, 1.05f, 0.32f, 0.04f, -10, true, false},  // tall racing wing
      {0.06f, 0.95f, 0.35f, 0.1f, -15, false, false}, // ducktail
      {0.22f, 1.0f, 0.22f, 0.04f, 0, true, true},     // wing with end plates
      {0.33f, 0.85f, 0.26f, 0.05f, -4, true, false},  // narrow high wing
      {0.3f, 1.15f, 0.22f, 0.06f, 0, true, false},    // wide wing
      {0.45f, 0.7f, 0.2f, 0.04f, -12, true, true},    // tall narrow wing with plates
      {0.1f, 1.0f, 0.45f, 0.03f, -3, true, false},    // long flat tray
  };
  for (int i = 0; i < PartCounts::kSpoilers; ++i) {
    SceneNode& v = Variant(spoilers, i);
    if (i == 0) continue;
    const Wing& w = wings[i];
    const std::string paint = Paint(i * 7);
    // The wing comes first: the spoiler colour reaches the first child's renderer.
    Shape(v, "Wing", "Cube", {0, w.height + w.thickness * 0.5f, 0}, {w.width, w.thickness, w.chord}, paint,
          {w.tilt, 0, 0});
    if (w.posts) {
      for (float side : {-1.f, 1.f})
        Shape(v, side < 0 ? "PostLeft" : "PostRight", "Cube", {side * w.width * 0.32f, w.height * 0.5f, 0},
              {0.04f, w.height, 0.1f}, Paint(1));
    }
    if (w.plates) {
      for (float side : {-1.f, 1.f})
        Shape(v, side < 0 ? "PlateLeft" : "PlateRight", "Cube", {side * w.width * 0.5f, w.height, 0},
              {0.02f, 0.16f, w.chord * 1.1f}, paint);
    }
  }
}

// Bonnet items for a 1 m wide, 1 m long bonnet.
void Hoods(SceneNode& hoods) {
  for (int i = 0; i < PartCounts::kHoods; ++i) {
    SceneNode& v = Variant(hoods, i);
    if (i == 0) continue;
    const int kind = (i - 1) % 5;
    const float grow = 1.f + 0.18f * static_cast<float>((i - 1) / 5);  // 5 sizes
    const std::string paint = Paint(i * 7 + 2);
    switch (kind) {
      case 0:  // scoop
        Shape(v, "Scoop", "Cube", {0, 0.04f * grow, 0}, {0.3f * grow, 0.08f * grow, 0.35f * grow}, paint);
        Shape(v, "Mouth", "Cube", {0, 0.05f * grow, 0.18f * grow}, {0.24f * grow, 0.05f * grow, 0.02f}, Paint(1));
        break;
      case 1:  // bulge
        Shape(v, "Bulge", "Sphere", {0, 0, -0.05f}, {0.45f * grow, 0.12f * grow, 0.8f}, paint);
        break;
      case 2:  // twin stripes
        for (float side : {-1.f, 1.f})
          Shape(v, side < 0 ? "StripeLeft" : "StripeRight", "Cube", {side * 0.1f * grow, 0.005f, 0},
                {0.08f * grow, 0.01f, 1.0f}, paint);
        break;
      case 3:  // vents
        for (int k = 0; k < 3; ++k)
          Shape(v, "Vent" + std::to_string(k), "Cube", {0, 0.012f, -0.2f + 0.12f * static_cast<float>(k)},
                {0.5f * grow, 0.025f, 0.05f}, paint);
        break;
      default:  // blower
        Shape(v, "Blower", "Cylinder", {0, 0.09f * grow, 0.05f}, {0.22f * grow, 0.09f * grow, 0.22f * grow}, paint);
        Shape(v, "Intake", "Cube", {0, 0.2f * grow, 0.05f}, {0.26f * grow, 0.04f, 0.3f * grow}, Paint(0));
        break;
    }
  }
}

// Roof items on a 1 m wide, 1 m long roof.
void Roofs(SceneNode& roofs) {
  for (int i = 0; i < PartCounts::kRoofs; ++i) {
    SceneNode& v = Variant(roofs, i);
    if (i == 0) continue;
    const int kind = (i - 1) % 4;
    const float grow = 1.f + 0.25f * static_cast<float>((i - 1) / 4);  // 3 sizes
    const std::string paint = Paint(i * 5 + 1);
    switch (kind) {
      case 0:  // roof scoop
        Shape(v, "Scoop", "Cube", {0, 0.05f * grow, 0.1f}, {0.3f * grow, 0.1f * grow, 0.4f}, paint);
        break;
      case 1:  // roof box
        // A capsule lying along the roof: its length axis (y) turned onto z.
        Shape(v, "Box", "Capsule", {0, 0.1f * grow, -0.05f}, {0.6f * grow, 0.42f * grow, 0.16f * grow}, paint,
              {90, 0, 0});
        break;
      case 2:  // lamp pod
        Shape(v, "Pod", "Cube", {0, 0.06f, 0.38f}, {0.8f, 0.06f * grow, 0.08f}, Paint(1));
        for (int k = 0; k < 4; ++k)
          Shape(v, "Lamp" + std::to_string(k), "Sphere", {-0.3f + 0.2f * static_cast<float>(k), 0.1f, 0.42f},
                {0.1f * grow, 0.1f * grow, 0.05f}, paint);
        break;
      default:  // antenna fin
        Shape(v, "Fin", "Cube", {0, 0.05f * grow, -0.3f}, {0.05f, 0.1f * grow, 0.2f * grow}, paint, {-20, 0, 0});
        break;
    }
  }
}

// Exhaust tips below the rear bumper, pointing backwards (−z).
void Exhausts(SceneNode& pipes) {
  for (int i = 0; i < PartCounts::kExhausts; ++i) {
    SceneNode& v = Variant(pipes, i);
    if (i == 0) continue;
    const int kind = (i - 1) % 5;
    const float size = 0.08f + 0.015f * static_cast<float>((i - 1) / 5);
    const std::string paint = Paint(i * 5);
    auto tip = [&](const std::string& name, float x, float diameter, bool square) {
      Shape(v, name, square ? "Cube" : "Cylinder", {x, 0, 0}, {diameter, square ? diameter * 0.7f : 0.09f, diameter},
            paint, {90, 0, 0});
    };
    switch (kind) {
      case 0: tip("Tip", 0.3f, size, false); break;
      case 1: tip("TipLeft", 0.22f, size, false), tip("TipRight", 0.34f, size, false); break;
      case 2: tip("TipLeft", -0.3f, size, false), tip("TipRight", 0.3f, size, false); break;
      case 3:
        for (int k = 0; k < 4; ++k) tip("Tip" + std::to_string(k), k < 2 ? -0.36f + 0.1f * k : 0.26f + 0.1f * (k - 2), size * 0.8f, false);
        break;
      default: tip("Tip", 0, size * 1.8f, true); break;
    }
  }
}

// Tow bars at the rear bumper, reaching back (−z).
void TowBars(SceneNode& bars) {
  for (int i = 0; i < PartCounts::kTowBars; ++i) {
    SceneNode& v = Variant(bars, i);
    if (i == 0) continue;
    const float reach = 0.12f + 0.03f * static_cast<float>((i - 1) % 4);
    const std::string paint = Paint(i * 5 + 1);
    Shape(v, "Bar", "Cube", {0, 0, -reach * 0.5f}, {0.06f, 0.06f, reach}, paint);
    if (i <= 4) {
      Shape(v, "Ball", "Sphere", {0, 0.05f, -reach}, {0.07f, 0.07f, 0.07f}, Paint(0));
    } else {
      Shape(v, "Hook", "Cube", {0, 0.04f, -reach}, {0.12f, 0.1f, 0.03f}, Paint(1));
    }
  }
}

// Ornaments hanging from the inside mirror.
void Mirrors(SceneNode& ornaments) {
  const char* shapes[4] = {"Sphere", "Cube", "Capsule", "Cylinder"};
  for (int i = 0; i < PartCounts::kMirrors; ++i) {
    SceneNode& v = Variant(ornaments, i);
    if (i == 0) continue;
    const float size = 0.05f + 0.01f * static_cast<float>((i - 1) / 4);
    const float drop = 0.08f + 0.02f * static_cast<float>((i - 1) % 3);
    Shape(v, "String", "Cube", {0, -drop * 0.5f, 0}, {0.004f, drop, 0.004f}, Paint(1));
    Shape(v, "Ornament", shapes[(i - 1) % 4], {0, -drop - size * 0.5f, 0}, {size, size, size}, Paint(i * 5 + 2),
          {0, 0, (i - 1) % 4 == 1 ? 45.f : 0.f});
  }
}

// A bar's flares, lit in turn while its siren runs: a light and a glow over each colour.
void PoliceFlares(SceneNode& bar, bool red, bool blue) {
  auto flare = [&bar](const char* name, float x, const Color& color, const std::string& material) {
    SceneNode& f = bar.Add(name).At({x, 0.12f, 0}).Inactive();
    scenekit::AddLight(f, scenekit::LightKind::Point, color, 3, 6);
    Shape(f, "Glow", "Sphere", {0, -0.04f, 0}, {0.22f, 0.1f, 0.22f}, material);
    return scenekit::ObjectRef(f);
  };
  auto& light = bar.Component("PolicyLight");
  light["RedFlare"] = red ? flare("RedFlare", -0.2f, {1, 0.05f, 0.05f, 1}, kPoliceRed) : nlohmann::json(nullptr);
  light["BlueFlare"] = blue ? flare("BlueFlare", 0.2f, {0.1f, 0.2f, 1, 1}, kPoliceBlue) : nlohmann::json(nullptr);
}

// Police light bars on a 1 m wide roof. Variant 5 shows bars 1 to 3 together and holds
// nothing of its own.
void PoliceBars(SceneNode& bars) {
  for (int i = 0; i < PartCounts::kPoliceBars; ++i) {
    SceneNode& v = Variant(bars, i);
    switch (i) {
      case 1:  // full bar, red and blue
        Shape(v, "Red", "Cube", {-0.2f, 0.05f, 0}, {0.4f, 0.08f, 0.18f}, kPoliceRed);
        Shape(v, "Blue", "Cube", {0.2f, 0.05f, 0}, {0.4f, 0.08f, 0.18f}, kPoliceBlue);
        break;
      case 2:  // red dome on the left
        Shape(v, "Dome", "Sphere", {-0.25f, 0.06f, 0.15f}, {0.14f, 0.12f, 0.14f}, kPoliceRed);
        break;
      case 3:  // blue dome on the right
        Shape(v, "Dome", "Sphere", {0.25f, 0.06f, 0.15f}, {0.14f, 0.12f, 0.14f}, kPoliceBlue);
        break;
      case 4:  // slim bar at the back of the roof
        Shape(v, "Bar", "Cube", {0, 0.03f, -0.35f}, {0.9f, 0.05f, 0.1f}, kPoliceBlue);
        Shape(v, "Centre", "Cube", {0, 0.035f, -0.35f}, {0.25f, 0.055f, 0.105f}, kPoliceRed);
        break;
      default: break;
    }
    if (i >= 1 && i <= 4) PoliceFlares(v, i != 3, i != 2);
  }
}

// Roof rails and a rack, on a 1 m wide, 1 m long roof.
void CargoBars(SceneNode& bars) {
  for (int i = 0; i < PartCounts::kCargoBars; ++i) {
    SceneNode& v = Variant(bars, i);
    if (i == 0) continue;
    for (float side : {-1.f, 1.f})
      Shape(v, side < 0 ? "RailLeft" : "RailRight", "Cube", {side * 0.42f, 0.04f, 0}, {0.04f, 0.04f, 0.9f}, Paint(1));
    if (i == 2) {
      for (int k = 0; k < 3; ++k)
        Shape(v, "Cross" + std::to_string(k), "Cube", {0, 0.08f, -0.3f + 0.3f * static_cast<float>(k)},
              {0.9f, 0.03f, 0.05f}, Paint(10));
    }
  }
}

std::string PartTemplate(const std::string& name) { return "Cars/Parts/" + name; }

// A copy of a shared part template placed on the car.
SceneNode& Place(SceneNode& parent, const std::string& name, const std::string& part, const Vec3& at,
                 const Vec3& scale) {
  SceneNode& node = parent.Add(name).At(at).Scaled(scale);
  node.templateName = PartTemplate(part);
  return node;
}

nlohmann::json Ref(const SceneNode& root, const std::string& path) {
  const SceneNode* node = root.Find(path);
  return node ? scenekit::ObjectRef(*node) : nlohmann::json(nullptr);
}

nlohmann::json Table(const std::vector<std::string>& names) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& name : names) out.push_back(scenekit::AssetRef(name));
  return out;
}

void Particles(SceneNode& node, const std::string& material, float rate, float speed, float size, float life) {
  auto& p = node.Component("ParticleSystem");
  p["materials"] = nlohmann::json::array({scenekit::AssetRef(material)});
  p["startSpeed"] = speed;
  p["startSize"] = size;
  p["startLifetime"] = life;
  p["maxParticles"] = 200;
  p["emission"] = {{"rateOverTime", rate}};
  p["simulationSpace"] = 1;  // world: the smoke stays behind a moving car
}

}  // namespace

bool WritePartTemplates(const std::filesystem::path& root, scenekit::MaterialSet& materials, std::string& error) {
  AddLookMaterials(materials);
  struct Part {
    const char* name;  // of the template
    const char* list;  // of its root, which names the variants
    void (*build)(SceneNode&);
  };
  const Part parts[] = {
      {"Rims", "Rings", Rims},           {"Spoilers", "Spoilers", Spoilers},    {"Hoods", "Hoods", Hoods},
      {"Roofs", "Roofs", Roofs},         {"Exhausts", "Egzozs", Exhausts},      {"TowBars", "BokselBands", TowBars},
      {"Mirrors", "AvizAyneh", Mirrors}, {"PoliceBars", "PolicyLights", PoliceBars}, {"CargoBars", "CargoBars", CargoBars},
  };
  for (const Part& part : parts) {
    SceneNode list(part.list);
    part.build(list);
    if (!scenekit::WriteTemplate(root, PartTemplate(part.name), list, error)) return false;
  }
  return true;
}

void BuildLook(const CarModel& s, int index, SceneNode& root, scenekit::MaterialSet& materials) {
  AddLookMaterials(materials);
  SceneNode& chassis = *const_cast<SceneNode*>(root.Find("Chassis"));
  const float W = s.width - 0.1f, L = s.length, bh = s.bodyHeight, y0 = s.rideHeight, top = y0 + bh;
  const float cabinLength = L * s.cabinLength, cabinZ = L * s.cabinOffset;
  const float roofTop = top + s.cabinHeight + 0.06f, roofWidth = W * 0.84f;
  const float cabinFront = cabinZ + cabinLength * 0.5f, cabinBack = cabinZ - cabinLength * 0.5f;
  const float r = s.wheelRadius, w = s.wheelWidth;
  SceneNode& look = chassis.Add("Look");

  // Custom tyres under each wheel model, beside its stock tyre and rim.
  for (const std::string wheel : kWheelNames) {
    SceneNode& model = *const_cast<SceneNode*>(root.Find("Wheels/" + wheel));
    SceneNode& tyre = model.Add("CustomTyre").Scaled({r, r, r}).Inactive();
    const float width = w / r;  // in tyre radii
    Shape(tyre, "Tyre", "Cylinder", {}, {2, width * 0.5f, 2}, kTyre, {0, 0, 90});
    tyre.Add("Rings").Scaled({width * 1.04f / 0.8f, 1, 1}).templateName = PartTemplate("Rims");
  }

  // Parts sitting on the body.
  const float bonnetLength = std::max(0.3f, L * 0.5f - cabinFront - 0.05f);
  Place(look, "Spoilers", "Spoilers", {0, top, -L * 0.5f + 0.25f}, {W, 1, 1});
  Place(look, "Hoods", "Hoods", {0, top, cabinFront + bonnetLength * 0.5f}, {W * 0.8f, 1, bonnetLength});
  Place(look, "Roofs", "Roofs", {0, roofTop, cabinZ}, {roofWidth, 1, cabinLength * 0.9f});
  Place(look, "Egzozs", "Exhausts", {0, y0 + 0.08f, -L * 0.5f - 0.12f}, {W, 1, 1}).Inactive();
  Place(look, "BokselBands", "TowBars", {0, y0 + 0.05f, -L * 0.5f - 0.1f}, {1, 1, 1});
  Place(look, "AvizAyneh", "Mirrors", {0, top + s.cabinHeight - 0.1f, cabinFront - 0.15f}, {1, 1, 1});
  Place(look, "PolicyLights", "PoliceBars", {0, roofTop, cabinZ}, {roofWidth, 1, cabinLength * 0.9f});
  Place(look, "CargoBars", "CargoBars", {0, roofTop, cabinZ}, {roofWidth, 1, cabinLength * 0.9f});

  // Wheel-arch covers follow this car's wheels.
  SceneNode& covers = look.Add("Covers");
  for (int i = 0; i < PartCounts::kCovers; ++i) {
    SceneNode& v = Variant(covers, i);
    if (i == 0) continue;
    const float thick = 0.04f + 0.02f * static_cast<float>(i % 3), tall = 0.08f + 0.03f * static_cast<float>(i / 3);
    for (int k = 0; k < 4; ++k) {
      const float x = (k % 2 == 0 ? -1.f : 1.f) * (W * 0.5f + thick * 0.5f), z = (k < 2 ? 1.f : -1.f) * s.wheelbase * 0.5f;
      Shape(v, std::string("Arch") + kWheelNames[k], "Cube", {x, 2 * r + 0.02f, z}, {thick, tall, 2 * r + 0.2f},
            Paint(i * 5 + 3));
    }
  }

  // The interior, the driver's seat and the dashboard emoji.
  SceneNode& interior = look.Add("Interior");
  Shape(interior, "Dashboard", "Cube", {0, top + 0.1f, cabinFront - 0.12f}, {W * 0.8f, 0.14f, 0.2f}, kInterior);
  for (float side : {-1.f, 1.f}) {
    Shape(interior, side < 0 ? "SeatLeft" : "SeatRight", "Cube", {side * W * 0.22f, top + 0.05f, cabinZ - 0.1f},
          {W * 0.28f, 0.12f, 0.45f}, kInterior);
    Shape(interior, side < 0 ? "BackLeft" : "BackRight", "Cube", {side * W * 0.22f, top + 0.25f, cabinZ - 0.32f},
          {W * 0.28f, 0.45f, 0.1f}, kInterior, {-10, 0, 0});
  }
  // The driver's seat: the on-foot character sits here (CarSeat adds its grips).
  look.Add("Driver").At({-W * 0.22f, top, cabinZ - 0.1f}).Inactive();
  SceneNode& emoji = look.Add("Emoji").At({W * 0.2f, top + 0.18f, cabinFront - 0.15f}).Rotated({-20, 180, 0}).Inactive();
  Shape(emoji, "Picture", "Quad", {}, {0.12f, 0.12f, 1}, kSticker);

  // The rear-window sticker, just inside the back of the cabin, facing backwards.
  Shape(look, "Sticker", "Quad", {W * 0.2f, top + s.cabinHeight * 0.5f, cabinBack + 0.02f}, {0.22f, 0.22f, 1}, kSticker);

  // Plates: the frame on the plate object, 8 glyphs as quads just in front of it.
  for (bool front : {true, false}) {
    const float z = front ? L * 0.5f + 0.11f : -L * 0.5f - 0.115f;
    SceneNode& plate = look.Add(front ? "PelakFront" : "PelakRear").At({0, y0 + 0.14f, z}).Rotated({0, front ? 180.f : 0.f, 0});
    plate.Scaled({0.52f, 0.12f, 0.01f});
    scenekit::AddMesh(plate, "Cube", kPlate, false);
    for (int g = 0; g < 8; ++g) {
      // Glyph 0 sits at the left as the plate is read; 2 is the letter, in a wider slot
      // (its picture is wider than a digit's) that pushes the last five digits right.
      constexpr float kLetterExtra = 0.075f;
      const float x = -0.34f + 0.095f * static_cast<float>(g) + (g == 2 ? kLetterExtra * 0.5f : g > 2 ? kLetterExtra : 0);
      Shape(plate, "Glyph" + std::to_string(g), "Quad", {x, -0.05f, -0.6f}, {g == 2 ? 0.085f + kLetterExtra : 0.085f, 0.75f, 1},
            kGlyph);
    }
  }

  // Light pools: headlights reach ahead down the road, the neon glows under the car.
  for (int k = 0; k < 2; ++k) {
    const float side = k == 0 ? -1.f : 1.f;
    SceneNode& pool = look.Add(k == 0 ? "HeadLight1" : "HeadLight2").At({side * W * 0.34f, y0 + bh * 0.6f, L * 0.5f}).Rotated({25, 0, 0}).Inactive();
    auto& p = pool.Component("Projector");
    p["material"] = scenekit::AssetRef(kHeadLightPool);
    p["farClipPlane"] = 20.f;
    p["fieldOfView"] = 40.f;
    p["aspectRatio"] = 2.f;
  }
  SceneNode& neon = look.Add("Neon").At({0, y0, 0}).Rotated({90, 0, 0});
  auto& n = neon.Component("Projector");
  n["material"] = scenekit::AssetRef(kNeonPool);
  n["orthographic"] = true;
  n["orthographicSize"] = L * 0.6f;
  n["aspectRatio"] = W / L;
  n["farClipPlane"] = 2.f;

  // Smoke generator at the back, bonnet smoke and fire on the front; all off until used.
  SceneNode& doodza = look.Add("Doodza").At({0, y0 + 0.1f, -L * 0.5f - 0.2f}).Rotated({0, 180, 0}).Inactive();
  Particles(doodza, kSmoke, 40, 1.5f, 0.8f, 3);
  SceneNode& smoke = look.Add("KapotSmoke").At({0, top + 0.05f, cabinFront + bonnetLength * 0.5f}).Rotated({-90, 0, 0}).Inactive();
  Particles(smoke, kSmoke, 25, 1.f, 0.8f, 2);
  SceneNode& fire = look.Add("KapotFire").At({0, top + 0.05f, cabinFront + bonnetLength * 0.4f}).Rotated({-90, 0, 0}).Inactive();
  Particles(fire, kFire, 40, 1.2f, 0.6f, 0.6f);

  // The body, window and interior renderers.
  nlohmann::json body = nlohmann::json::array(), windows = nlohmann::json::array(), interiors = nlohmann::json::array();
  for (const char* part : {"Body", "Roof", "SkirtFront", "SkirtRear", "SkirtMiddle", "PillarLeft", "PillarRight",
                           "MirrorLeft", "MirrorRight", "Tailgate", "BedLeft", "BedRight"}) {
    if (const SceneNode* node = chassis.Find(part)) body.push_back(scenekit::ObjectRef(*node));
  }
  windows.push_back(Ref(root, "Chassis/Cabin"));
  for (const SceneNode& child : interior.Children()) interiors.push_back(scenekit::ObjectRef(child));

  const LookTables& pictures = LookTextureNames();
  auto& c = root.Component("Customizeation_V3");
  c["carIndex"] = index;
  c["DriverModel"] = Ref(root, "Chassis/Look/Driver");
  c["HeadLight1"] = Ref(root, "Chassis/Look/HeadLight1");
  c["HeadLight2"] = Ref(root, "Chassis/Look/HeadLight2");
  const char* fields[4] = {"FL", "FR", "RL", "RR"};
  for (int k = 0; k < 4; ++k) {
    c[std::string("Default_") + fields[k]] = Ref(root, std::string("Wheels/") + kWheelNames[k] + "/Stock");
    c[std::string(fields[k]) + "_Tire"] = Ref(root, std::string("Wheels/") + kWheelNames[k] + "/CustomTyre");
  }
  c["BodyRendrers"] = body;
  c["WindowRendrers"] = windows;
  c["DashboardRendrers"] = interiors;
  c["Default_Exhust"] = Ref(root, "Exhaust");
  for (const auto& [field, node] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Egzozs", "Egzozs"}, {"BokselBands", "BokselBands"}, {"Hoods", "Hoods"}, {"Roofs", "Roofs"},
           {"Spoilers", "Spoilers"}, {"Covers", "Covers"}, {"AvizAyneh", "AvizAyneh"},
           {"PolicyLightParent", "PolicyLights"}, {"CargoBars", "CargoBars"}, {"Emoji", "Emoji"},
           {"BehindWindowSprite", "Sticker"}, {"NeonLight", "Neon"}, {"Doodza", "Doodza"},
           {"PelakFront", "PelakFront"}, {"PelakRear", "PelakRear"}, {"KapotSmoke", "KapotSmoke"},
           {"KapotFire", "KapotFire"}}) {
    c[field] = Ref(root, std::string("Chassis/Look/") + node);
  }
  c["PelakNumbers"] = Table(pictures.digits);
  c["PelakAlphabets"] = Table(pictures.letters);
  c["PelakTextures"] = Table(pictures.frames);
  c["CarDecals"] = Table(pictures.decals);
  c["EmojiTextures"] = Table(pictures.emoji);
  c["BehindWindowSprites"] = Table(pictures.stickers);
  c["BodyCubeMap"] = Table(pictures.cubes);
}

}  // namespace cargen
