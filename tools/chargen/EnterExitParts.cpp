#include "tools/chargen/EnterExitParts.h"

#include "tools/scenekit/Components.h"

namespace chargen {

using nlohmann::json;

void AddEnterExitPlayer(scenekit::SceneNode& player) {
  // The reach ray starts at the character's chest, not at the orbit camera.
  player.Component("Zelmar_EnterExitPlayer") = {{"isTPSController", true}};
}

void AddEnterButton(scenekit::SceneNode& hud) {
  constexpr int kUiLayer = 5;
  // Bottom centre, above where the other vehicles' enter buttons stand, so both show when
  // the character stands by a car in another vehicle's zone.
  scenekit::SceneNode& button = hud.Add("VehicleEnterButton").OnLayer(kUiLayer).Inactive();
  button.Component("RectTransform") = {{"anchorMin", json::array({0.5f, 0})}, {"anchorMax", json::array({0.5f, 0})},
                                       {"sizeDelta", json::array({200, 72})}, {"anchoredPosition", json::array({0, 230})}};
  button.Component("Image") = {{"color", scenekit::ToJson({0.95f, 0.62f, 0.1f, 0.9f})}};
  button.Component("Button");
  button.Component("Zelmar_UIInteractionButton");
  scenekit::SceneNode& label = button.Add("Label").OnLayer(kUiLayer);
  label.Component("RectTransform") = {{"anchorMin", json::array({0, 0})}, {"anchorMax", json::array({1, 1})},
                                      {"sizeDelta", json::array({0, 0})}, {"anchoredPosition", json::array({0, 0})}};
  label.Component("Text") = {{"text", "GET IN  [E]"}, {"fontSize", 26}, {"alignment", 4},
                             {"color", scenekit::ToJson({0.08f, 0.08f, 0.1f, 1})}, {"raycastTarget", false}};
}

}  // namespace chargen
