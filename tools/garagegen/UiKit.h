#pragma once
// UI elements of the garage's canvas as the generator lays them out: rectangles anchored
// in a 1280 x 720 reference canvas, panels, labels and buttons.
#include <string>

#include <nlohmann/json.hpp>

#include "tools/scenekit/SceneNode.h"

namespace garagegen {

constexpr int kUiLayer = 5;

struct Anchor {
  float x = 0.5f, y = 0.5f;
};
constexpr Anchor kCentre{0.5f, 0.5f};
constexpr Anchor kTopLeft{0, 1};
constexpr Anchor kTopRight{1, 1};
constexpr Anchor kBottom{0.5f, 0};

const scenekit::Color kPanelColor{0.06f, 0.07f, 0.1f, 0.82f};
const scenekit::Color kButtonColor{0.95f, 0.62f, 0.1f, 1};
const scenekit::Color kDarkText{0.08f, 0.08f, 0.1f, 1};
const scenekit::Color kLightText{1, 1, 1, 1};

// An element of `size` whose pivot sits `at` from the anchor point.
scenekit::SceneNode& Element(scenekit::SceneNode& parent, const std::string& name, Anchor anchor, float w, float h,
                             float x, float y);
// An element filling its parent.
scenekit::SceneNode& Fill(scenekit::SceneNode& parent, const std::string& name);
scenekit::SceneNode& Panel(scenekit::SceneNode& parent, const std::string& name, Anchor anchor, float w, float h,
                           float x, float y, const scenekit::Color& color = kPanelColor);
// alignment: TextAnchor (3 middle left, 4 middle centre, 5 middle right).
scenekit::SceneNode& Label(scenekit::SceneNode& parent, const std::string& name, const std::string& text, int size,
                           const scenekit::Color& color, int alignment = 4);
// A button with a centred label child "Label"; `message` and `target` bind its click in data.
scenekit::SceneNode& Button(scenekit::SceneNode& parent, const std::string& name, const std::string& text,
                            Anchor anchor, float w, float h, float x, float y, int fontSize = 26);
// A 220 x 30 slider centred at (x, y) from its parent's centre.
scenekit::SceneNode& ValueSlider(scenekit::SceneNode& parent, const std::string& name, float x, float y, float value,
                                 float min = 0, float max = 1);
// A small centred caption.
scenekit::SceneNode& Caption(scenekit::SceneNode& parent, const std::string& name, const std::string& text, float x,
                             float y);
void BindClick(scenekit::SceneNode& button, const scenekit::SceneNode& target, const std::string& method);
void BindClick(scenekit::SceneNode& button, const scenekit::SceneNode& target, const std::string& method,
               const std::string& stringArgument);

}  // namespace garagegen
