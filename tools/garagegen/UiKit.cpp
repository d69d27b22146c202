#include "tools/garagegen/UiKit.h"

#include "tools/scenekit/Components.h"

namespace garagegen {

using nlohmann::json;
using scenekit::SceneNode;

SceneNode& Element(SceneNode& parent, const std::string& name, Anchor anchor, float w, float h, float x, float y) {
  SceneNode& n = parent.Add(name).OnLayer(kUiLayer);
  n.Component("RectTransform") = {{"anchorMin", {anchor.x, anchor.y}}, {"anchorMax", {anchor.x, anchor.y}},
                                  {"pivot", {anchor.x, anchor.y}}, {"sizeDelta", {w, h}},
                                  {"anchoredPosition", {x, y}}};
  return n;
}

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
  n.Component("Text") = {{"text", text}, {"fontSize", size}, {"alignment", alignment},
                         {"color", scenekit::ToJson(color)}, {"raycastTarget", false}};
  return n;
}

SceneNode& Button(SceneNode& parent, const std::string& name, const std::string& text, Anchor anchor, float w,
                  float h, float x, float y, int fontSize) {
  SceneNode& b = Panel(parent, name, anchor, w, h, x, y, kButtonColor);
  b.Component("Button");
  Label(b, "Label", text, fontSize, kDarkText);
  return b;
}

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

}  // namespace garagegen
