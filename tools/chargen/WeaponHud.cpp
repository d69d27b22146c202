/*
 * Builds the nodes and component data of the weapon HUD and its scope overlay. Two entry points
 * share small helpers that add a child on the UI layer and fill in its RectTransform, Image or
 * Text. BuildWeaponHud stores references to the ammo text and pictures in the canvas's
 * GameManagerAndUI component, while the wheel gets a component of its own. One icon list, fist
 * first, feeds both, so index 0 means bare hands in each.
 */
#include "tools/chargen/WeaponHud.h"

#include <cmath>

#include "tools/chargen/Weapons.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::SceneNode;

constexpr int kUiLayer = 5;

json Vec2(float x, float y) { return json::array({x, y}); }

// Both anchors are the same point, so the rectangle never stretches with its parent: `size` is its
// real size and `position` the offset of its centre from that point. The ammo text, 200 wide at x
// = -124 from the right edge, therefore ends 24 units short of it.
SceneNode& Element(SceneNode& parent, const std::string& name, json anchor, json size, json position) {
  SceneNode& n = parent.Add(name).OnLayer(kUiLayer);
  n.Component("RectTransform") = {{"anchorMin", anchor}, {"anchorMax", anchor}, {"sizeDelta", std::move(size)},
                                  {"anchoredPosition", std::move(position)}, {"pivot", Vec2(0.5f, 0.5f)}};
  return n;
}

void Fill(SceneNode& node, const scenekit::Color& color) {
  // With raycastTarget off, the picture takes no pointer hits away from whatever lies behind it.
  node.Component("Image") = {{"color", scenekit::ToJson(color)}, {"raycastTarget", false}};
}

void Picture(SceneNode& node, const json& sprite) {
  node.Component("Image") = {{"sprite", sprite}, {"color", scenekit::ToJson({1, 1, 1, 0.95f})}, {"raycastTarget", false}};
}

void Label(SceneNode& node, const std::string& text, int size, int alignment = 4) {
  node.Component("Text") = {{"text", text}, {"fontSize", size}, {"alignment", alignment},
                            {"color", scenekit::ToJson({1, 1, 1, 0.95f})}, {"raycastTarget", false}};
}

// A rectangle between two anchors, grown by `size`, its pivot on the anchors' reference point.
SceneNode& Band(SceneNode& parent, const std::string& name, json anchorMin, json anchorMax, json size, json pivot) {
  SceneNode& n = parent.Add(name).OnLayer(kUiLayer);
  n.Component("RectTransform") = {{"anchorMin", std::move(anchorMin)}, {"anchorMax", std::move(anchorMax)},
                                  {"sizeDelta", std::move(size)}, {"anchoredPosition", Vec2(0, 0)},
                                  {"pivot", std::move(pivot)}};
  return n;
}

}  // namespace

SceneNode& AddScopeOverlay(SceneNode& canvas) {
  // A little taller than the 720-unit screen, so that no edge of the lens picture shows.
  constexpr float kLens = 760;
  // Anchored to all four corners with no growth, the overlay follows the canvas at any size. It
  // starts inactive and has to be switched on to be seen.
  SceneNode& scope = Band(canvas, "ScopeOverlay", Vec2(0, 0), Vec2(1, 1), Vec2(0, 0), Vec2(0.5f, 0.5f)).Inactive();
  SceneNode& lens = Element(scope, "Lens", Vec2(0.5f, 0.5f), Vec2(kLens, kLens), Vec2(0, 0));
  // No sprite is set here: the picture is named by the ScopeTexture field of a weapon that aims
  // through a scope.
  lens.Component("Image") = {{"color", scenekit::ToJson({1, 1, 1, 1})}, {"raycastTarget", false}};
  // The band fills the left half, then loses kLens / 2 - 2 = 378 units. Its pivot is on the outer
  // edge, so the loss comes off the inner side. On a canvas 1280 wide it ends at 262 while the
  // lens starts at 260; the overlap of 2 leaves no open seam.
  Fill(Band(scope, "Left", Vec2(0, 0), Vec2(0.5f, 1), Vec2(-kLens / 2 + 2, 0), Vec2(0, 0.5f)), {0, 0, 0, 1});
  Fill(Band(scope, "Right", Vec2(0.5f, 0), Vec2(1, 1), Vec2(-kLens / 2 + 2, 0), Vec2(1, 0.5f)), {0, 0, 0, 1});
  return scope;
}

void BuildWeaponHud(SceneNode& canvas, SceneNode& all, const std::vector<std::string>& weaponNames) {
  auto& hud = canvas.Component("GameManagerAndUI");
  // The crosshair: four ticks round a dot, all scaled together as the spread grows.
  if (SceneNode* crosshair = all.Find("Crosshair")) {
    // An Image with zero alpha: the crosshair node itself stays invisible while its children show.
    Fill(*crosshair, {1, 1, 1, 0});
    Fill(Element(*crosshair, "Dot", Vec2(0.5f, 0.5f), Vec2(3, 3), Vec2(0, 0)), {1, 1, 1, 0.9f});
    // Rows are x, y, width, height. The upper tick is 8 tall and centred 11 up, so it spans 7 to
    // 15 units from the middle and leaves a gap round the dot.
    const float ticks[4][4] = {{0, 11, 2, 8}, {0, -11, 2, 8}, {11, 0, 8, 2}, {-11, 0, 8, 2}};
    for (int i = 0; i < 4; ++i) {
      SceneNode& tick = Element(*crosshair, "Tick" + std::to_string(i), Vec2(0.5f, 0.5f), Vec2(ticks[i][2], ticks[i][3]),
                                Vec2(ticks[i][0], ticks[i][1]));
      Fill(tick, {1, 1, 1, 0.9f});
    }
  }
  SceneNode& ammo = Element(all, "AmmoText", Vec2(1, 1), Vec2(200, 32), Vec2(-124, -86));
  Label(ammo, "", 20, 5);
  hud["AmmoText"] = scenekit::ObjectRef(ammo);
  // The weapon in hand under its name, and beside the count a fist or a cartridge.
  json icons = json::array({scenekit::AssetRef(WeaponIconSprite("Fist"))});
  // Weapon n of weaponNames lands at index n + 1, behind the fist. The wheel below relies on this
  // order.
  for (const std::string& name : weaponNames) icons.push_back(scenekit::AssetRef(WeaponIconSprite(name)));
  SceneNode& selected = Element(all, "SelectedWeaponImage", Vec2(1, 1), Vec2(128, 64), Vec2(-88, -140));
  Picture(selected, icons[0]);
  SceneNode& kind = Element(all, "FistOrBulletImage", Vec2(1, 1), Vec2(48, 24), Vec2(-250, -86));
  Picture(kind, scenekit::AssetRef(WeaponIconSprite("Fist")));
  hud["SelectedWeaponImage"] = scenekit::ObjectRef(selected);
  hud["FistOrBulletImage"] = scenekit::ObjectRef(kind);
  hud["WeaponsIcon"] = icons;
  hud["FistIcon"] = scenekit::AssetRef(WeaponIconSprite("Fist"));
  hud["BulletIcon"] = scenekit::AssetRef(WeaponIconSprite("Bullet"));

  // The wheel: entry 0 (the fist) at the top, then the weapons clockwise.
  SceneNode& wheel = Element(canvas, "WeaponWheel", Vec2(0.5f, 0.5f), Vec2(560, 560), Vec2(0, 0));
  // The component sits on the outer node and everything visible under Panel, so Panel can be
  // hidden without deactivating the node that carries the component.
  SceneNode& panel = Element(wheel, "Panel", Vec2(0.5f, 0.5f), Vec2(560, 560), Vec2(0, 0));
  Fill(panel, {0, 0, 0, 0.25f});
  json entries = json::array();
  std::vector<std::string> labels = {"FIST"};
  labels.insert(labels.end(), weaponNames.begin(), weaponNames.end());
  // The fist is always in the list, so the divisor is at least 1. Seven weapons make eight
  // entries, 45 degrees apart.
  const float step = 6.2831853f / static_cast<float>(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    const float a = step * static_cast<float>(i);
    // Sine for x and cosine for y start the circle at the top and run it clockwise: with eight
    // entries, entry 2 has an angle of 90 degrees and sits at (200, 0), straight to the right.
    SceneNode& entry = Element(panel, "Entry" + std::to_string(i), Vec2(0.5f, 0.5f), Vec2(150, 80),
                               Vec2(200 * std::sin(a), 200 * std::cos(a)));
    Fill(entry, {0.1f, 0.12f, 0.16f, 0.75f});
    Picture(Element(entry, "Icon", Vec2(0.5f, 0.5f), Vec2(96, 48), Vec2(0, 6)), icons[i]);
    SceneNode& text = Element(entry, "Label", Vec2(0.5f, 0.5f), Vec2(150, 24), Vec2(0, -22));
    // The number shown is the entry's index, so the fist reads 0 and the first weapon 1.
    Label(text, std::to_string(i) + "  " + labels[i], 14);
    entries.push_back(scenekit::ObjectRef(entry));
  }
  wheel.Component("WeaponWheel") = {{"Panel", scenekit::ObjectRef(panel)}, {"Entries", entries}};
}

}  // namespace chargen
