#include "tools/chargen/Parachute.h"

#include <cmath>
#include <string>

#include "tools/chargen/FlightHud.h"
#include "tools/chargen/HudKit.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;

constexpr const char* kCanopy = "Materials/Vehicles/ParachuteCanopy";
constexpr const char* kCanopyStripe = "Materials/Vehicles/ParachuteStripe";
constexpr const char* kLine = "Materials/Vehicles/ParachuteLine";

constexpr float kPi = 3.14159265f;
// The canopy is built at the size it has fully open divided by the open scale, 1.5, about
// a pivot on the shoulders.
constexpr float kOpenScale = 1.5f;
constexpr float kShoulders = 1.55f;    // m, the pivot above the feet
constexpr float kCanopyHeight = 3.2f;  // m above the pivot at full size
constexpr float kCanopySpan = 7.f;     // m across at full size
constexpr int kCells = 7;

// A thin block from `from` to `to`.
void Line(SceneNode& parent, const std::string& name, const Vec3& from, const Vec3& to) {
  const Vec3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const float roll = std::atan2(-d.x, d.y) * 180.f / kPi;
  const float pitch = std::atan2(d.z, std::sqrt(d.x * d.x + d.y * d.y)) * 180.f / kPi;
  SceneNode& line = parent.Add(name).At({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, (from.z + to.z) * 0.5f})
                        .Rotated({pitch, 0, roll});
  scenekit::AddBlock(line, "Cord", {0, 0, 0}, {0.015f, length, 0.015f}, kLine, false);
}

SceneNode& Canopy(SceneNode& player) {
  SceneNode& canopy = player.Add("Canopy").At({0, kShoulders, 0}).Scaled({0.1f, 0.1f, 0.1f}).Inactive();
  const float height = kCanopyHeight / kOpenScale, half = kCanopySpan * 0.5f / kOpenScale;
  // The cells on an arc, each tilted to its place on the curve; the lines from every cell's
  // edges down to the risers at the shoulders.
  const float arc = 70.f * kPi / 180.f;
  for (int i = 0; i < kCells; ++i) {
    const float a = -arc + 2 * arc * (static_cast<float>(i) + 0.5f) / kCells;
    const Vec3 at{half * std::sin(a) / std::sin(arc), height - half * (1 - std::cos(a)) * 0.6f, 0};
    const float width = 2 * half / kCells * 1.08f / std::cos(a * 0.6f);
    SceneNode& cell = canopy.Add("Cell" + std::to_string(i)).At(at).Rotated({0, 0, -a * 180.f / kPi * 0.6f});
    scenekit::AddBlock(cell, "Cloth", {0, 0, 0}, {width, 0.18f, 1.6f}, i % 2 ? kCanopyStripe : kCanopy,
                       false);
    const float side = at.x < 0 ? -0.18f : 0.18f;
    Line(canopy, "LineFront" + std::to_string(i), {side, 0, 0.1f}, {at.x, at.y - 0.1f, 0.7f});
    Line(canopy, "LineBack" + std::to_string(i), {side, 0, -0.1f}, {at.x, at.y - 0.1f, -0.7f});
  }
  return canopy;
}

}  // namespace

void BuildParachute(SceneNode& root, SceneNode& player, SceneNode& onFootButtons) {
  SceneNode& canopy = Canopy(player);
  // The body hangs below the risers, the hands on the toggles, the feet together.
  SceneNode& points = player.Add("ParachuteIK");
  SceneNode& spine = points.Add("Spine").At({0, 0.95f, 0});
  SceneNode& rightHand = points.Add("RightHand").At({0.24f, 1.72f, 0.06f}).Rotated({0, 0, 90});
  SceneNode& leftHand = points.Add("LeftHand").At({-0.24f, 1.72f, 0.06f}).Rotated({0, 0, -90});
  SceneNode& rightFoot = points.Add("RightFoot").At({0.1f, 0.06f, 0.08f}).Rotated({40, 0, 0});
  SceneNode& leftFoot = points.Add("LeftFoot").At({-0.1f, 0.06f, 0.02f}).Rotated({40, 0, 0});

  SceneNode& canvas = root.Add("ParachuteCanvas").OnLayer(kUiLayer);
  canvas.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", 6}};
  canvas.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", Vec2(1280, 720)},
                                      {"matchWidthOrHeight", 0.5f}};
  canvas.Component("RectTransform");
  // On the right, between the cheat buttons and the minimap, clear of the falling character.
  SceneNode& open = MessageButton(canvas, "OpenChatrBtn", "PARACHUTE", Vec2(1, 0.5f), Vec2(240, 80), Vec2(-150, -20),
                                  player, "Open_Cahatr", {0.85f, 0.35f, 0.1f, 0.85f});
  Label(open, "PARACHUTE", 26);
  open.Inactive();
  SceneNode& glide = Stretched(canvas, "Chatr_UI").Inactive();
  AddFlightStick(glide);

  player.Component("ChatrehNejat") = {{"Roll_Force", 60},
                                      {"Pitch_Force", 40},
                                      {"OpenChatrBtn", ObjectRef(open)},
                                      {"TPSButtons", ObjectRef(onFootButtons)},
                                      {"Chatr_UI", ObjectRef(glide)},
                                      {"ChatrOBJ", ObjectRef(canopy)},
                                      {"ThirdPersonAnimatorController", scenekit::AssetRef("Characters/Controllers/Player")},
                                      {"DrivingAnimator", scenekit::AssetRef("Characters/Controllers/Driver")},
                                      {"IKPoints",
                                       {{"Spine", ObjectRef(spine)},
                                        {"rightHand", ObjectRef(rightHand)},
                                        {"leftHand", ObjectRef(leftHand)},
                                        {"rightFoot", ObjectRef(rightFoot)},
                                        {"leftFoot", ObjectRef(leftFoot)}}}};
}

void AddParachuteMaterials(scenekit::MaterialSet& materials) {
  materials[kCanopy] = scenekit::MaterialData{"Standard", {0.95f, 0.4f, 0.08f, 1}, {0, 0, 0, 1}, 0.3f, "", 1};
  materials[kCanopyStripe] = scenekit::MaterialData{"Standard", {0.95f, 0.92f, 0.85f, 1}, {0, 0, 0, 1}, 0.3f, "", 1};
  materials[kLine] = scenekit::MaterialData{"Standard", {0.2f, 0.2f, 0.22f, 1}, {0, 0, 0, 1}, 0.2f, "", 1};
}

}  // namespace chargen
