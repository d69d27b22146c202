/*
 * Adds the canvas, panels and buttons of the activity screens as scene nodes and returns each
 * node, so that the caller can hide it, hang more elements on it or refer to it from a component.
 */
#include "tools/mapgen/ActivityUi.h"

#include "tools/scenekit/Components.h"

namespace mapgen {

using scenekit::SceneNode;

SceneNode& ActivityCanvas(scenekit::SceneFile& scene, const std::string& name) {
  SceneNode& ui = scene.Add(name).OnLayer(shellgen::kUiLayer);
  ui.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", 20}};
  ui.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", Xy(1280, 720)}, {"matchWidthOrHeight", 0.5f}};
  ui.Component("RectTransform");
  return ui;
}

SceneNode& Panel(SceneNode& parent, const std::string& name, const std::string& title, json size, json position) {
  const float height = size[1].get<float>();
  SceneNode& panel = shellgen::Element(parent, name, Xy(0.5f, 0.5f), size, std::move(position));
  panel.Component("Image") = {{"color", scenekit::ToJson(shellgen::kPanelColor)}};
  // Half the height less 44 puts the title's centre just below the top edge: 121 above the middle
  // of a panel 330 high.
  shellgen::Label(panel, "Title", title, 34, shellgen::kAccentColor, Xy(size[0].get<float>() - 40, 56),
                  Xy(0, height * 0.5f - 44));
  return panel;
}

SceneNode& MessageButton(SceneNode& parent, const std::string& name, const std::string& text, json size, json position,
                         const std::string& targetPath, const std::string& message) {
  SceneNode& button = shellgen::TextButton(parent, name, text, std::move(size), std::move(position),
                                           shellgen::kAccentColor, shellgen::kDarkText);
  // Sets this one field and leaves the rest of the button's component as it was.
  button.Component("Button")["onClick"] = {
      {"persistentCalls", json::array({{{"target", targetPath}, {"method", message}}})}};
  return button;
}

}  // namespace mapgen
