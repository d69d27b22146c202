#pragma once
// UI elements of the on-foot HUD: rectangles on the UI layer in a 1280 x 720 reference
// canvas, filled images and centred labels.
#include <string>

#include <nlohmann/json.hpp>

#include "tools/scenekit/SceneNode.h"

namespace chargen {

constexpr int kUiLayer = 5;

nlohmann::json Vec2(float x, float y);
// A rectangle anchored at `anchor` with its pivot `position` away from it.
scenekit::SceneNode& Element(scenekit::SceneNode& parent, const std::string& name, nlohmann::json anchor,
                             nlohmann::json size, nlohmann::json position, nlohmann::json pivot = Vec2(0.5f, 0.5f));
// A rectangle stretched over its parent.
scenekit::SceneNode& Stretched(scenekit::SceneNode& parent, const std::string& name);
void Fill(scenekit::SceneNode& node, const scenekit::Color& color, bool raycast = false);
void Label(scenekit::SceneNode& parent, const std::string& text, int size,
           const scenekit::Color& color = {1, 1, 1, 0.9f});
// A vehicle's enter button, shown while the character stands in its zone: at the bottom
// centre, clear of the touch controls on both sides and of the minimap.
scenekit::SceneNode& EnterPrompt(scenekit::SceneNode& canvas, const std::string& name, const std::string& text);
// A button whose click sends `message` to `target`.
scenekit::SceneNode& MessageButton(scenekit::SceneNode& parent, const std::string& name, const std::string& text,
                                   nlohmann::json anchor, nlohmann::json size, nlohmann::json position,
                                   const scenekit::SceneNode& target, const std::string& message,
                                   const scenekit::Color& color = {0.1f, 0.12f, 0.16f, 0.7f});

}  // namespace chargen
