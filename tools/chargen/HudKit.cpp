/*
 * Makes the pieces the touch screens are put together from: nodes on the UI layer whose
 * RectTransform, image and text settings are filled in as JSON. Element and Stretched place a
 * node, Fill and Label give it a look, and the buttons combine them.
 */
#include "tools/chargen/HudKit.h"

#include "tools/scenekit/Components.h"

namespace chargen {

using nlohmann::json;
using scenekit::SceneNode;

json Vec2(float x, float y) { return json::array({x, y}); }

SceneNode& Element(SceneNode& parent, const std::string& name, json anchor, json size, json position, json pivot) {
  SceneNode& n = parent.Add(name).OnLayer(kUiLayer);
  // One anchor goes into both corners, so the element keeps its size however large the parent is;
  // it is used twice and therefore not moved.
  n.Component("RectTransform") = {{"anchorMin", anchor}, {"anchorMax", anchor}, {"sizeDelta", std::move(size)},
                                  {"anchoredPosition", std::move(position)}, {"pivot", std::move(pivot)}};
  return n;
}

SceneNode& Stretched(SceneNode& parent, const std::string& name) {
  SceneNode& n = parent.Add(name).OnLayer(kUiLayer);
  n.Component("RectTransform") = {{"anchorMin", Vec2(0, 0)}, {"anchorMax", Vec2(1, 1)}, {"sizeDelta", Vec2(0, 0)},
                                  {"anchoredPosition", Vec2(0, 0)}};
  return n;
}

void Fill(SceneNode& node, const scenekit::Color& color, bool raycast) {
  node.Component("Image") = {{"color", scenekit::ToJson(color)}, {"raycastTarget", raycast}};
}

void Label(SceneNode& parent, const std::string& text, int size, const scenekit::Color& color) {
  SceneNode& label = Stretched(parent, "Label");
  // Alignment 4 is the middle centre. The text ignores raycasts, so a press on it reaches the
  // button's image behind.
  label.Component("Text") = {{"text", text}, {"fontSize", size}, {"alignment", 4},
                             {"color", scenekit::ToJson(color)}, {"raycastTarget", false}};
}

SceneNode& MessageButton(SceneNode& parent, const std::string& name, const std::string& text, json anchor, json size,
                         json position, const SceneNode& target, const std::string& message,
                         const scenekit::Color& color) {
  SceneNode& b = Element(parent, name, std::move(anchor), std::move(size), std::move(position));
  Fill(b, color, true);
  // The click handler is stored as a target and a method name, so renaming the method means
  // changing the message as well.
  b.Component("Button")["onClick"] = {
      {"persistentCalls", json::array({{{"target", scenekit::ObjectRef(target)}, {"method", message}}})}};
  return b;
}

SceneNode& EnterPrompt(SceneNode& canvas, const std::string& name, const std::string& text) {
  SceneNode& enter = Element(canvas, name, Vec2(0.5f, 0), Vec2(200, 64), Vec2(0, 150)).Inactive();
  Fill(enter, {0.1f, 0.12f, 0.16f, 0.75f}, true);
  Label(enter, text, 24);
  return enter;
}

}  // namespace chargen
