/*
 * Builds the settings canvas from a table: each tab in Tabs() becomes a button and a panel, and
 * each of its rows a title with either choice buttons or a slider. References to the tab buttons,
 * panels, choices and sliders gather in one JSON object keyed by field name, which becomes the
 * root's Settings component after the loop. The screen starts inactive under that root, and the
 * open and close buttons send their clicks to the root with the screen as argument.
 */
#include "tools/shellgen/SettingsScreen.h"

#include <utility>
#include <vector>

#include "tools/scenekit/Components.h"
#include "tools/shellgen/UiNodes.h"

namespace shellgen {
namespace {

constexpr float kWindowWidth = 1040;
constexpr float kWindowHeight = 600;
constexpr float kRowHeight = 70;
// Row centres are measured from the panel's centre: five rows sit at 130, 60, -10, -80 and -150.
// The last one's buttons end at -177, inside the 420-high panel's edge at -210; a sixth row at
// -220 would fall outside.
constexpr float kFirstRowY = 130;
constexpr float kChoiceWidth = 150;
constexpr float kChoiceHeight = 54;
const Color kChoiceColor{0.5f, 0.5f, 0.5f, 0.84f};

struct ChoiceSpec {
  std::string field;  // the Settings field and the button's object name
  std::string text;
};

// Choices, SliderRow and the ALL SOUNDS row fill this by position, so the order of the fields
// matters.
struct RowSpec {
  std::string title;
  std::vector<ChoiceSpec> choices;  // empty: a slider row
  std::string slider;               // the slider's Settings field
  float minValue = 0, maxValue = 1;
  float start = 0;  // the slider's value until the screen reads the saved one
};

RowSpec Choices(std::string title, std::vector<ChoiceSpec> choices) {
  return RowSpec{std::move(title), std::move(choices), "", 0, 1, 0};
}

// The slider starts at its minimum, so the tilt row starts at 0.5 and not at a 0 outside its
// range.
RowSpec SliderRow(std::string title, std::string field, float minValue = 0, float maxValue = 1) {
  return RowSpec{std::move(title), {}, std::move(field), minValue, maxValue, minValue};
}

struct TabSpec {
  std::string button;  // tab button field
  std::string panel;   // panel field
  std::string text;
  std::vector<RowSpec> rows;
};

// Field names from all tabs end up as keys of one flat JSON object, so they must be unique: a
// repeat would replace the earlier reference.
const std::vector<TabSpec>& Tabs() {
  static const std::vector<TabSpec> tabs = {
      {"Graphic", "GraphicPanel", "GRAPHICS",
       {Choices("QUALITY", {{"Low", "LOW"}, {"Medium", "MEDIUM"}, {"High", "HIGH"}}),
        Choices("RESOLUTION", {{"b2x", "30%"}, {"b4x", "50%"}, {"b6x", "70%"}, {"b8x", "100%"}}),
        Choices("VIEW DISTANCE", {{"C100", "150 M"}, {"C250", "250 M"}, {"C500", "500 M"}}),
        Choices("EFFECTS", {{"ParticleEffect", "PARTICLES"}, {"Skidmark", "SKID MARKS"}})}},
      {"Traffic", "TrafficPanel", "TRAFFIC",
       {Choices("TRAFFIC", {{"OnTraffic", "ON"}, {"OffTraffic", "OFF"}}),
        Choices("AMOUNT", {{"LowTraffic", "LOW"}, {"MediumTraffic", "MEDIUM"}, {"HighTraffic", "HIGH"}}),
        Choices("DISTANCE", {{"Dis100", "100 M"}, {"Dis200", "200 M"}, {"Dis300", "300 M"}})}},
      {"Sound", "SoundPanel", "SOUND",
       {SliderRow("MENU", "MenuSound"),
        SliderRow("EFFECTS", "EffectSound"),
        SliderRow("MUSIC", "MusicPlayer"),
        // Saved under no key of its own: it starts full, not looking as if the game were muted.
        RowSpec{"ALL SOUNDS", {}, "AllSounds", 0, 1, 1}}},
      {"Controller", "ControllerPanel", "CONTROLS",
       {Choices("STEERING", {{"Gyro", "TILT"}, {"Buttons", "BUTTONS"}, {"Streeing", "WHEEL"}}),
        Choices("GEAR LEVER", {{"Hands", "SHOWN"}, {"Auto", "HIDDEN"}}),
        Choices("GEARBOX", {{"GearHands", "MANUAL"}, {"GearAuto", "AUTOMATIC"}}),
        Choices("GAS PEDAL", {{"Drag", "GRADUAL"}, {"Normal", "BUTTON"}}),
        SliderRow("TILT SENSITIVITY", "Sensor", 0.5f, 4.f)}},
      {"DamageSystem", "DamageSystemPanel", "DAMAGE",
       {Choices("DAMAGE", {{"OnDamage", "ON"}, {"OffDamage", "OFF"}}),
        Choices("POWER", {{"LowPower", "LOW"}, {"MediumPower", "MEDIUM"}, {"HighPower", "HIGH"}}),
        Choices("RADIUS", {{"LowProxy", "LOW"}, {"MediumProxy", "MEDIUM"}, {"HighProxy", "HIGH"}}),
        Choices("DEFORMATION", {{"LowInterplate", "LOW"}, {"MediumInterplate", "MEDIUM"}, {"HightInterplate", "HIGH"}})}},
  };
  return tabs;
}

// One row of a panel: its title on the left, then its choices or its slider.
void BuildRow(SceneNode& panel, const RowSpec& row, float y, json& fields) {
  Label(panel, row.title, row.title, 24, kDimTextColor, Xy(280, kChoiceHeight), Xy(-340, y), 3);
  if (row.choices.empty()) {
    fields[row.slider] = scenekit::ObjectRef(
        SliderNode(panel, row.slider, Xy(560, 40), Xy(110, y), row.minValue, row.maxValue, row.start));
    return;
  }
  // Steps of 162 put the centres at -95, 67, 229 and 391. The first button's left edge is at -170,
  // level with a slider's, and the fourth ends at 466, inside the panel's 500; a fifth would not
  // fit.
  const float step = kChoiceWidth + 12;
  for (size_t i = 0; i < row.choices.size(); ++i) {
    const ChoiceSpec& choice = row.choices[i];
    SceneNode& button = TextButton(panel, choice.field, choice.text, Xy(kChoiceWidth, kChoiceHeight),
                                   Xy(-170 + kChoiceWidth / 2 + step * static_cast<float>(i), y), kChoiceColor,
                                   kTextColor, 22);
    fields[choice.field] = scenekit::ObjectRef(button);
  }
}

}  // namespace

SceneNode& BuildSettingsScreen(SceneNode& root) {
  root.OnLayer(kUiLayer);
  root.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", 50}};
  // Width and height weigh equally in the scale: at 2560 x 1080 the ratios 2 and 1.5 give about
  // 1.73.
  root.Component("CanvasScaler") = {
      {"uiScaleMode", 1}, {"referenceResolution", Xy(1280, 720)}, {"matchWidthOrHeight", 0.5f}};
  root.Component("RectTransform");

  SceneNode& screen = Fill(root, "Screen").Inactive();
  screen.Component("Image") = {{"color", scenekit::ToJson({0, 0, 0, 0.6f})}};
  SceneNode& window = Element(screen, "Window", Xy(0.5f, 0.5f), Xy(kWindowWidth, kWindowHeight), Xy(0, 0));
  window.Component("Image") = {{"color", scenekit::ToJson(kPanelColor)}};
  Label(window, "Title", "SETTINGS", 40, kTextColor, Xy(400, 60), Xy(0, kWindowHeight / 2 - 44));
  SceneNode& close = TextButton(window, "CloseButton", "X", Xy(56, 56),
                                Xy(kWindowWidth / 2 - 44, kWindowHeight / 2 - 44), kAccentColor, kDarkText, 30);
  close.Component("Button")["onClick"] = Click(root, "DeActive", &screen);

  json fields = json::object();
  const auto& tabs = Tabs();
  const float tabWidth = 190;
  for (size_t t = 0; t < tabs.size(); ++t) {
    const TabSpec& tab = tabs[t];
    // Puts the tabs at -396, -198, 0, 198 and 396. The 2 is the middle index of five tabs and has
    // to change with their number.
    const float x = (static_cast<float>(t) - 2.f) * (tabWidth + 8);
    SceneNode& button = TextButton(window, tab.button, tab.text, Xy(tabWidth, 56), Xy(x, kWindowHeight / 2 - 116),
                                   {0, 0, 0, 0}, kTextColor, 24);
    fields[tab.button] = scenekit::ObjectRef(button);
    // The panels share one rectangle and none is made inactive here, so this code does not decide
    // which one shows.
    SceneNode& panel = Element(window, tab.panel, Xy(0.5f, 0.5f), Xy(kWindowWidth - 40, 420), Xy(0, -70));
    fields[tab.panel] = scenekit::ObjectRef(panel);
    for (size_t r = 0; r < tab.rows.size(); ++r) {
      BuildRow(panel, tab.rows[r], kFirstRowY - kRowHeight * static_cast<float>(r), fields);
    }
  }
  root.Component("Settings") = fields;
  return screen;
}

void BuildGarageSettings(SceneNode& root) {
  // Before the screen, so the open screen covers it.
  // Top right, under the garage's car list button.
  SceneNode& open = TextButton(root, "SettingsButton", "SETTINGS", Xy(200, 56), Xy(-124, -124), kAccentColor, kDarkText, 24);
  // TextButton anchors to the parent's centre. Moving both anchors to the corner makes (-124,
  // -124) count from there, which leaves 24 pixels between the 200-wide button and the right edge.
  auto& rect = open.Component("RectTransform");
  rect["anchorMin"] = Xy(1, 1);
  rect["anchorMax"] = Xy(1, 1);
  SceneNode& screen = BuildSettingsScreen(root);
  open.Component("Button")["onClick"] = Click(root, "Active", &screen);
}

}  // namespace shellgen
