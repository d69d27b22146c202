#pragma once
// UI elements as the shell's screens are built from them: rectangles on the UI layer,
// labels, buttons, sliders. Positions and sizes are in reference pixels (1280 x 720).
#include <string>

#include <nlohmann/json.hpp>

#include "tools/scenekit/SceneNode.h"

namespace shellgen {

using nlohmann::json;
using scenekit::Color;
using scenekit::SceneNode;

constexpr int kUiLayer = 5;

const Color kPanelColor{0.07f, 0.08f, 0.11f, 0.97f};
const Color kTextColor{0.94f, 0.95f, 0.97f, 1};
const Color kDimTextColor{0.62f, 0.66f, 0.72f, 1};
const Color kAccentColor{0.95f, 0.62f, 0.1f, 1};
const Color kDarkText{0.08f, 0.08f, 0.1f, 1};

json Xy(float x, float y);

// A rectangle anchored at `anchor` (0..1 of the parent) with its centre `position` away.
SceneNode& Element(SceneNode& parent, const std::string& name, json anchor, json size, json position);
// A rectangle stretched over its parent.
SceneNode& Fill(SceneNode& parent, const std::string& name);
SceneNode& Label(SceneNode& parent, const std::string& name, const std::string& text, int fontSize,
                 const Color& color, json size, json position, int alignment = 4);
// A button with an image of `color` and a centred label; its clicks are bound by the caller.
SceneNode& TextButton(SceneNode& parent, const std::string& name, const std::string& text, json size,
                      json position, const Color& color, const Color& textColor, int fontSize = 24);
// A horizontal slider with a track, a fill and a handle.
SceneNode& SliderNode(SceneNode& parent, const std::string& name, json size, json position, float minValue,
                      float maxValue, float value);
// A click that sends `method` to `target`, with `objectArgument` when given.
json Click(const SceneNode& target, const std::string& method, const SceneNode* objectArgument = nullptr);

}  // namespace shellgen
