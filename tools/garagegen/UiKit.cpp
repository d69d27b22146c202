/*
 * Turns positions and sizes into scene nodes that carry Unity-style UI components, written as
 * JSON. Element places a box of fixed size and Fill stretches one over its parent; panels, labels,
 * buttons, sliders and captions start from these two and add components of their own. Each builder
 * returns the new node, so callers can refer to it or adjust its components afterwards.
 * ValueSlider holds several such references while it adds more nodes, which relies on earlier
 * nodes staying in place.
 */
#include "tools/garagegen/UiKit.h"

#include "tools/scenekit/Components.h"

namespace garagegen {

using nlohmann::json;
using scenekit::SceneNode;

// Anchor and pivot are the same point, so offsets are measured from the matching edge: a panel
// anchored at {1, 0.5} with x -24 ends 24 px short of its parent's right edge, and a top-anchored
// element needs a negative y to move down. With both anchors equal, sizeDelta is the size itself.
SceneNode& Element(SceneNode& parent, const std::string& name, Anchor anchor, float w, float h, float x, float y) {
  SceneNode& n = parent.Add(name).OnLayer(kUiLayer);
  n.Component("RectTransform") = {{"anchorMin", {anchor.x, anchor.y}}, {"anchorMax", {anchor.x, anchor.y}},
                                  {"pivot", {anchor.x, anchor.y}}, {"sizeDelta", {w, h}},
                                  {"anchoredPosition", {x, y}}};
  return n;
}

// With the anchors at opposite corners, sizeDelta is added to the parent's size: zero matches it,
// and negative values written later shrink the node.
SceneNode& Fill(SceneNode& parent, const std::string& name) {
  SceneNode& n = parent.Add(name).OnLayer(kUiLayer);
  n.Component("RectTransform") = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}},
                                  {"anchoredPosition", {0, 0}}};
  return n;
}

SceneNode& Panel(SceneNode& parent, const std::string& name, Anchor anchor, float w, float h, float x, float y,
                 const scenekit::Color& color) {
  SceneNode& n = Element(parent, name, anchor, w, h, x, y);
  n.Component("Image") = {{"color", scenekit::ToJson(color)}};
  return n;
}

SceneNode& Label(SceneNode& parent, const std::string& name, const std::string& text, int size,
                 const scenekit::Color& color, int alignment) {
  SceneNode& n = Fill(parent, name);
  // raycastTarget is off so that a press on the text reaches the graphic behind it, which a
  // button's label depends on.
  n.Component("Text") = {{"text", text}, {"fontSize", size}, {"alignment", alignment},
                         {"color", scenekit::ToJson(color)}, {"raycastTarget", false}};
  return n;
}

SceneNode& Button(SceneNode& parent, const std::string& name, const std::string& text, Anchor anchor, float w,
                  float h, float x, float y, int fontSize) {
  SceneNode& b = Panel(parent, name, anchor, w, h, x, y, kButtonColor);
  // Asking for the component is enough to create it; calls are added to it later through
  // BindClick.
  b.Component("Button");
  Label(b, "Label", text, fontSize, kDarkText);
  return b;
}

// Appends to the list, so a button can be bound more than once and the calls keep their order. The
// first push_back turns the null entry into an array.
void BindClick(SceneNode& button, const SceneNode& target, const std::string& method) {
  button.Component("Button")["onClick"]["persistentCalls"].push_back(
      {{"target", scenekit::ObjectRef(target)}, {"method", method}});
}

void BindClick(SceneNode& button, const SceneNode& target, const std::string& method,
               const std::string& stringArgument) {
  button.Component("Button")["onClick"]["persistentCalls"].push_back({{"target", scenekit::ObjectRef(target)},
                                                                       {"method", method},
                                                                       {"argument", 3},
                                                                       {"stringArgument", stringArgument}});
}

SceneNode& ValueSlider(SceneNode& parent, const std::string& name, float x, float y, float value, float min,
                       float max) {
  SceneNode& slider = Element(parent, name, kCentre, 220, 30, x, y);
  SceneNode& track = Fill(slider, "Background");
  // Thins the bar from 30 to 12 px; the fill area below uses the same value so that the fill
  // covers the track exactly.
  track.Component("RectTransform")["sizeDelta"] = {0, -18};
  track.Component("Image") = {{"color", scenekit::ToJson({0.25f, 0.27f, 0.32f, 1})}};
  SceneNode& fillArea = Fill(slider, "Fill Area");
  fillArea.Component("RectTransform")["sizeDelta"] = {0, -18};
  SceneNode& fill = Fill(fillArea, "Fill");
  // Zero width at first: the Slider component drives this right anchor from the value's share of
  // the range, so 0.5 in 0 to 2 fills a quarter.
  fill.Component("RectTransform")["anchorMax"] = {0, 1};
  fill.Component("Image") = {{"color", scenekit::ToJson({0.2f, 0.85f, 0.95f, 1})}, {"raycastTarget", false}};
  SceneNode& handleArea = Fill(slider, "Handle Slide Area");
  // Leaves 200 px of travel for the handle's centre, so the 20 px handle stays within the 220 px
  // slider at both ends.
  handleArea.Component("RectTransform")["sizeDelta"] = {-20, 0};
  SceneNode& handle = Fill(handleArea, "Handle");
  handle.Component("RectTransform")["anchorMax"] = {0, 1};
  handle.Component("RectTransform")["sizeDelta"] = {20, 0};
  handle.Component("Image") = {{"color", scenekit::ToJson(kLightText)}};
  slider.Component("Slider") = {{"fillRect", scenekit::ObjectRef(fill)}, {"handleRect", scenekit::ObjectRef(handle)},
                                {"minValue", min}, {"maxValue", max}, {"value", value}};
  return slider;
}

// Unlike Label, this has a fixed box placed from the parent's centre, so its coordinates line up
// with those given to ValueSlider.
SceneNode& Caption(SceneNode& parent, const std::string& name, const std::string& text, float x, float y) {
  SceneNode& caption = Element(parent, name, kCentre, 200, 24, x, y);
  caption.Component("Text") = {{"text", text}, {"fontSize", 18}, {"alignment", 4},
                               {"color", scenekit::ToJson(kLightText)}, {"raycastTarget", false}};
  return caption;
}

}  // namespace garagegen
