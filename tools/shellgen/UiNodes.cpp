/*
 * Turns rectangles, labels, buttons and sliders into scene nodes whose components are JSON. Nodes
 * are added through Element, which pins a fixed size to one anchor point, or Fill, which stretches
 * over the parent; both put the node on the UI layer. The other builders add components on top and
 * return the outer node, so a caller can still adjust its anchors or bind its click.
 */
#include "tools/shellgen/UiNodes.h"

#include "tools/scenekit/Components.h"

namespace shellgen {

json Xy(float x, float y) { return json::array({x, y}); }

SceneNode& Element(SceneNode& parent, const std::string& name, json anchor, json size, json position) {
  SceneNode& node = parent.Add(name).OnLayer(kUiLayer);
  // With both anchors on one point, sizeDelta is the size itself. The assignment replaces the
  // whole component, so changes to single keys have to come after it.
  node.Component("RectTransform") = {
      {"anchorMin", anchor}, {"anchorMax", anchor}, {"sizeDelta", std::move(size)}, {"anchoredPosition", std::move(position)}};
  return node;
}

SceneNode& Fill(SceneNode& parent, const std::string& name) {
  SceneNode& node = parent.Add(name).OnLayer(kUiLayer);
  node.Component("RectTransform") = {{"anchorMin", Xy(0, 0)}, {"anchorMax", Xy(1, 1)}, {"sizeDelta", Xy(0, 0)}};
  return node;
}

SceneNode& Label(SceneNode& parent, const std::string& name, const std::string& text, int fontSize,
                 const Color& color, json size, json position, int alignment) {
  SceneNode& node = Element(parent, name, Xy(0.5f, 0.5f), std::move(size), std::move(position));
  // The text takes no raycasts, so a label lying over a control does not catch its clicks.
  node.Component("Text") = {{"text", text},
                            {"fontSize", fontSize},
                            {"alignment", alignment},
                            {"color", scenekit::ToJson(color)},
                            {"raycastTarget", false}};
  return node;
}

SceneNode& TextButton(SceneNode& parent, const std::string& name, const std::string& text, json size,
                      json position, const Color& color, const Color& textColor, int fontSize) {
  SceneNode& button = Element(parent, name, Xy(0.5f, 0.5f), std::move(size), std::move(position));
  button.Component("Image") = {{"color", scenekit::ToJson(color)}};
  button.Component("Button");
  SceneNode& label = Fill(button, "Label");
  label.Component("Text") = {{"text", text},
                             {"fontSize", fontSize},
                             {"alignment", 4},
                             {"color", scenekit::ToJson(textColor)},
                             {"raycastTarget", false}};
  return button;
}

SceneNode& SliderNode(SceneNode& parent, const std::string& name, json size, json position, float minValue,
                      float maxValue, float value) {
  SceneNode& slider = Element(parent, name, Xy(0.5f, 0.5f), std::move(size), std::move(position));
  SceneNode& track = Element(slider, "Background", Xy(0.5f, 0.5f), Xy(0, 10), Xy(0, 0));
  // Element left the track 0 wide at the centre; spreading the anchors across the parent makes it
  // as wide as the slider, while the height stays 10.
  track.Component("RectTransform")["anchorMin"] = Xy(0, 0.5f);
  track.Component("RectTransform")["anchorMax"] = Xy(1, 0.5f);
  track.Component("Image") = {{"color", scenekit::ToJson({0.25f, 0.27f, 0.32f, 1})}};
  SceneNode& fillArea = Element(slider, "Fill Area", Xy(0.5f, 0.5f), Xy(0, 10), Xy(0, 0));
  fillArea.Component("RectTransform")["anchorMin"] = Xy(0, 0.5f);
  fillArea.Component("RectTransform")["anchorMax"] = Xy(1, 0.5f);
  SceneNode& fill = Fill(fillArea, "Fill");
  // The fill starts with no width; the Slider moves this anchor as the value changes.
  fill.Component("RectTransform")["anchorMax"] = Xy(0, 1);
  fill.Component("Image") = {{"color", scenekit::ToJson(kAccentColor)}, {"raycastTarget", false}};
  SceneNode& handleArea = Fill(slider, "Handle Slide Area");
  // Narrower by the handle's width: in a 560-wide slider the area is 532, so the handle's centre
  // runs from 14 to 546 and its 28 pixels stay inside the slider at both ends.
  handleArea.Component("RectTransform")["sizeDelta"] = Xy(-28, 0);
  SceneNode& handle = Fill(handleArea, "Handle");
  handle.Component("RectTransform")["anchorMax"] = Xy(0, 1);
  handle.Component("RectTransform")["sizeDelta"] = Xy(28, 0);
  handle.Component("Image") = {{"color", scenekit::ToJson(kTextColor)}};
  slider.Component("Slider") = {{"fillRect", scenekit::ObjectRef(fill)},
                                {"handleRect", scenekit::ObjectRef(handle)},
                                {"minValue", minValue},
                                {"maxValue", maxValue},
                                {"value", value}};
  return slider;
}

// Without an object argument both argument keys are left out. The result holds a single call, so
// assigning it to onClick replaces what was bound before.
json Click(const SceneNode& target, const std::string& method, const SceneNode* objectArgument) {
  json call = {{"target", scenekit::ObjectRef(target)}, {"method", method}};
  if (objectArgument != nullptr) {
    call["argument"] = 5;
    call["objectArgument"] = scenekit::ObjectRef(*objectArgument);
  }
  return {{"persistentCalls", json::array({call})}};
}

}  // namespace shellgen
