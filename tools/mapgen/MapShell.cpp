#include "tools/mapgen/MapShell.h"

#include <cmath>

#include "tools/cargen/CarModels.h"
#include "tools/cargen/CarTemplate.h"
#include "tools/chargen/PlayerTemplate.h"
#include "tools/chargen/SelfieRig.h"
#include "tools/mapgen/EnterExitShell.h"
#include "tools/mapgen/MapAircraft.h"
#include "tools/mapgen/MapBikes.h"
#include "tools/mapgen/MapFlyers.h"
#include "tools/mapgen/MapLayers.h"
#include "tools/scenekit/Components.h"

namespace mapgen {
namespace {

using scenekit::SceneNode;
using nlohmann::json;

constexpr int kUiLayer = 5;

json Vec2(float x, float y) { return json::array({x, y}); }

SceneNode& UiElement(SceneNode& parent, const std::string& name, json anchorMin, json anchorMax, json size, json position) {
  SceneNode& n = parent.Add(name).OnLayer(kUiLayer);
  n.Component("RectTransform") = {{"anchorMin", std::move(anchorMin)}, {"anchorMax", std::move(anchorMax)},
                                  {"sizeDelta", std::move(size)}, {"anchoredPosition", std::move(position)}};
  return n;
}

void Label(SceneNode& parent, const std::string& text, int fontSize, const scenekit::Color& color) {
  SceneNode& label = UiElement(parent, "Label", Vec2(0, 0), Vec2(1, 1), Vec2(0, 0), Vec2(0, 0));
  label.Component("Text") = {{"text", text}, {"fontSize", fontSize}, {"alignment", 4},
                             {"color", scenekit::ToJson(color)}, {"raycastTarget", false}};
}

// A button; `message` (sent to the game manager on click) is empty for buttons StopGame wires itself.
SceneNode& UiButton(SceneNode& parent, const std::string& name, const std::string& text, json size, json position,
                    const std::string& message, const SceneNode* manager, json anchor = Vec2(0.5f, 0.5f)) {
  SceneNode& b = UiElement(parent, name, anchor, anchor, std::move(size), std::move(position));
  b.Component("Image") = {{"color", scenekit::ToJson({0.95f, 0.62f, 0.1f, 1})}};
  auto& button = b.Component("Button");
  if (!message.empty() && manager)
    button["onClick"] = {{"persistentCalls", json::array({{{"target", scenekit::ObjectRef(*manager)}, {"method", message}}})}};
  Label(b, text, 28, {0.08f, 0.08f, 0.1f, 1});
  return b;
}

// The controls card of the pause panel (UIGameController): shown at the first pause, hidden
// by its own button, opened again by the panel's "CONTROLS" button.
void ControlsCard(SceneNode& panel) {
  SceneNode& holder = UiElement(panel, "Controls", Vec2(0, 0), Vec2(1, 1), Vec2(0, 0), Vec2(0, 0));
  SceneNode& open = UiButton(holder, "InfoButton", "CONTROLS", Vec2(220, 56), Vec2(-470, 150), "", nullptr);
  SceneNode& card = UiElement(holder, "InfoPanel", Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(280, 440), Vec2(-480, 20));
  card.Component("Image") = {{"color", scenekit::ToJson({0.07f, 0.08f, 0.11f, 0.95f})}};
  SceneNode& text = UiElement(card, "Keys", Vec2(0, 0), Vec2(1, 1), Vec2(-40, -110), Vec2(0, 30));
  text.Component("Text") = {{"text",
                             "DRIVING\nW S  throttle, brake\nA D  steer\n\nON FOOT\nW A S D  walk\nmouse  look\n"
                             "Space  jump   Shift  run\nQ  roll   C  crouch\nleft button  punch"},
                            {"fontSize", 20},
                            {"alignment", 1},
                            {"color", scenekit::ToJson({1, 1, 1, 0.92f})},
                            {"raycastTarget", false}};
  SceneNode& hide = UiButton(card, "HideButton", "HIDE", Vec2(160, 52), Vec2(0, -180), "", nullptr);
  holder.Component("UIGameController") = {{"InfoButton", scenekit::ObjectRef(open)},
                                          {"InfoPanel", scenekit::ObjectRef(card)}};
  auto bind = [](SceneNode& button, const SceneNode& target, const char* method) {
    button.Component("Button")["onClick"] = {
        {"persistentCalls", json::array({{{"target", scenekit::ObjectRef(target)}, {"method", method}}})}};
  };
  bind(open, holder, "ShowInfo");
  bind(hide, holder, "HideInfo");
}

// The map's spawn point, where the player's car appears.
const SceneNode* SpawnPoint(const scenekit::SceneFile& scene) {
  for (const SceneNode& root : scene.Roots()) {
    if (root.name == "SpawnPoints") return root.Find("SpawnPoint");
  }
  return nullptr;
}

}  // namespace

void AddMapShell(scenekit::SceneFile& scene, const MapShellOptions& options) {
  // The chase rig and the driving controls take the player's car once it is spawned.
  SceneNode& rig = scene.Add("DravikMainCamera").At(options.cameraAt).Rotated(options.cameraEuler);
  rig.templateName = "Dravik/DravikMainCamera";
  SceneNode& drivingCanvas = scene.Add("DravikCanvas");
  drivingCanvas.templateName = "Dravik/DravikCanvas";
  // The roadside and cinematic cameras the flying vehicles' follow rig changes to.
  scene.Add("FixedCamera").Component("Dravik_FixedCamera");
  scene.Add("CinematicCamera").Component("Dravik_CinematicCamera");

  // The on-foot player stays off until the car is spawned and then starts seated in it; on
  // foot it stands on the car's right, 3 m from its spawn point.
  SceneNode& player = scene.Add("ThirdPersonPlayer").Inactive();
  player.templateName = chargen::kPlayerTemplate;
  if (const SceneNode* spawn = SpawnPoint(scene)) {
    const float yaw = spawn->euler.y * 3.14159265f / 180.f;
    player.At({spawn->position.x + 3 * std::cos(yaw), spawn->position.y, spawn->position.z - 3 * std::sin(yaw)});
    player.Rotated({0, spawn->euler.y, 0});
  }
  scene.Add("EventSystem").Component("EventSystem");
  const SceneNode& enterExit = AddEnterExit(scene, player, rig, drivingCanvas);
  AddBikes(scene, player, rig, drivingCanvas, enterExit);
  if (options.tank) AddTank(scene, *options.tank, player, rig, drivingCanvas, enterExit);
  TieAircraft(scene, player, rig, drivingCanvas, enterExit);
  if (options.flyers) AddFlyers(scene, player, rig, drivingCanvas, enterExit, *options.flyers);

  // The build bakes the map's navigation mesh (tools/navbake); a bundle map bakes at load.
  scene.Add("Navigation").Component("NavMeshSurface") = {{"obstacleLayers", 1 << kLayerWalls}};

  SceneNode& manager = scene.Add("GameManager");
  SceneNode& ui = scene.Add("MapUI").OnLayer(kUiLayer);
  // Above the driving and on-foot HUDs, whose full-screen camera drag areas would take the pause button's presses.
  ui.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", 15}};
  ui.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", Vec2(1280, 720)}, {"matchWidthOrHeight", 0.5f}};
  ui.Component("RectTransform");

  // Left of the driving controls' camera button in the top-right corner.
  SceneNode& pause = UiButton(ui, "PauseButton", "II", Vec2(72, 72), Vec2(-190, -56), "", nullptr, Vec2(1, 1));
  // The screenshot button beside it, and the brand shown only in the pictures it takes.
  SceneNode& shot = UiButton(ui, "TakeShotButton", "SHOT", Vec2(88, 72), Vec2(-290, -56), "Take", &manager, Vec2(1, 1));
  SceneNode& brand = UiElement(ui, "BrandShot", Vec2(1, 0), Vec2(1, 0), Vec2(420, 90), Vec2(-230, 70)).Inactive();
  brand.Component("Text") = {{"text", "OPEN ROAD"}, {"fontSize", 64}, {"alignment", 5},
                             {"color", scenekit::ToJson({0.95f, 0.62f, 0.1f, 0.9f})}, {"raycastTarget", false}};
  manager.Component("TakeShot") = {{"BrandShot", scenekit::ObjectRef(brand)},
                                   {"LookDashboard", scenekit::ObjectRef(drivingCanvas)},
                                   {"BackBtn", scenekit::ObjectRef(pause)},
                                   {"TakeShotIcon", scenekit::ObjectRef(shot)}};
  SceneNode& panel = UiElement(ui, "StopGamePanel", Vec2(0, 0), Vec2(1, 1), Vec2(0, 0), Vec2(0, 0)).Inactive();
  panel.Component("Image") = {{"color", scenekit::ToJson({0, 0, 0, 0.7f})}};
  SceneNode& title = UiElement(panel, "Title", Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(600, 80), Vec2(0, 250));
  title.Component("Text") = {{"text", "PAUSED"}, {"fontSize", 56}, {"alignment", 4}, {"color", scenekit::ToJson({1, 1, 1, 1})}};
  SceneNode& resume = UiButton(panel, "ContinueButton", "CONTINUE", Vec2(360, 64), Vec2(0, 150), "", nullptr);
  SceneNode& restart = UiButton(panel, "RestartButton", "RESTART", Vec2(360, 64), Vec2(0, 70), "", nullptr);
  SceneNode& garage = UiButton(panel, "GarageButton", "GARAGE", Vec2(360, 64), Vec2(0, -10), "", nullptr);
  // The map row, centred under the column above.
  UiButton(panel, "AirportButton", "AIRPORT", Vec2(200, 56), Vec2(-220, -110), "LoadAirport", &manager);
  UiButton(panel, "ParkingButton", "PARKING", Vec2(200, 56), Vec2(0, -110), "LoadParking", &manager);
  UiButton(panel, "ChalosButton", "CHALOS", Vec2(200, 56), Vec2(220, -110), "LoadChalosMap", &manager);
  ControlsCard(panel);
  // The settings screen over the pause panel; its own close button returns to the panel.
  SceneNode& settings = scene.Add("SettingsScreen");
  settings.templateName = "Shell/SettingsScreen";
  SceneNode& open = UiButton(panel, "SettingsButton", "SETTINGS", Vec2(360, 64), Vec2(0, -210), "", nullptr);
  open.Component("Button")["onClick"] = {{"persistentCalls", json::array({{{"target", "SettingsScreen"},
                                                                          {"method", "Active"},
                                                                          {"argument", 5},
                                                                          {"objectArgument", "SettingsScreen/Screen"}}})}};

  if (options.minimap) {
    // On the right, below the exit and weapon boxes and above the touch controls of every
    // vehicle and of the character; under the cover, which hides it while the map settles.
    SceneNode& minimap = UiElement(ui, "Minimap", Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(180, 180), Vec2(-110, 90));
    minimap.Component("MinimapView") = {{"raycastTarget", false}};
  }
  SceneNode& cover = UiElement(ui, "Cover", Vec2(0, 0), Vec2(1, 1), Vec2(0, 0), Vec2(0, 0));
  cover.Component("Image") = {{"color", scenekit::ToJson({0.05f, 0.06f, 0.09f, 1})}};
  cover.Component("FirstInitCity");

  json cars = json::array();
  for (size_t i = 0; i < cargen::CarModels().size(); ++i)
    cars.push_back({{"template", cargen::CarTemplateName(static_cast<int>(i))}});
  manager.Component("SpawnCar") = {{"CARS", std::move(cars)}, {"Point", "SpawnPoints/SpawnPoint"}};
  if (!options.spawnOnStart) manager.Disable("SpawnCar");
  // The selfie mode of the on-foot player, which also hides the pause button.
  json selfie = chargen::SelfieFields(player.name);
  selfie["PAUSE"] = scenekit::ObjectRef(pause);
  player.Component("TakeSelfie") = std::move(selfie);
  // The frame rate in the lower right corner, and the keys of the flying vehicles.
  manager.Component("FPS_GUI");
  manager.Component("ControlPanel");
  manager.Component("StopGame") = {{"IsMapAssetBundle", options.bundleMap},
                                   {"FirstInit", scenekit::ObjectRef(cover)},
                                   {"StopGamePanel", scenekit::ObjectRef(panel)},
                                   {"StopGameButton", scenekit::ObjectRef(pause)},
                                   {"ContinueGameButton", scenekit::ObjectRef(resume)},
                                   {"RestartGameButton", scenekit::ObjectRef(restart)},
                                   {"BackToGarageButton", scenekit::ObjectRef(garage)}};
}

}  // namespace mapgen
