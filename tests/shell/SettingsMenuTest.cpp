// The settings screen of the garage, pressed as a player presses it: every choice writes
// its key and lights its group, the quality choice reaches the renderer, the sound sliders
// the sources, and the driving choices the vehicle package's settings.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Slider.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "shell/settings/Settings.h"
#include "shell/ui/HtmlColor.h"
#include "tests/shell/GarageTest.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {
namespace {

// Both colours are parsed from the screen's own constants, so changing a colour in Settings moves
// the expected value with it. The dereference needs both strings to be valid HTML colours.
const engine::Color kSelected = *ParseHtmlColor(Settings::Setting_Selected);
const engine::Color kNormal = *ParseHtmlColor(Settings::Setting_Normal);

// One group of buttons of which exactly one is lit at a time. The tab is pressed by its bare name,
// while a button is reached as panel, slash, button, for example "GraphicPanel/Low".
struct ChoiceGroup {
  const char* tab;    // tab button
  const char* panel;  // its panel
  // A view does not own its text, so the key's characters must live at least as long as the table.
  std::string_view key;
  bool isFloat;
  // Values are held as float for integer keys too. The whole numbers used here, up to 500, are
  // exact in a float, so the test can compare them with plain equality.
  std::vector<std::pair<const char*, float>> buttons;  // button, value it stores
};

// Every choice group of the table, a button's value stored as the key's type.
const std::vector<ChoiceGroup> kGroups = {
    {"Graphic", "GraphicPanel", SavedKeys::kGraphic, false, {{"Low", 0}, {"Medium", 2}, {"High", 5}}},
    {"Graphic", "GraphicPanel", SavedKeys::kScreenReso, false, {{"b2x", 1}, {"b4x", 2}, {"b6x", 3}, {"b8x", 4}}},
    {"Graphic", "GraphicPanel", SavedKeys::kCameraFar, true, {{"C100", 150}, {"C250", 250}, {"C500", 500}}},
    {"Traffic", "TrafficPanel", SavedKeys::kTrafficState, false, {{"OnTraffic", 1}, {"OffTraffic", 0}}},
    {"Traffic", "TrafficPanel", SavedKeys::kTrafficMuch, false,
     {{"LowTraffic", 5}, {"MediumTraffic", 15}, {"HighTraffic", 25}}},
    {"Traffic", "TrafficPanel", SavedKeys::kTrafficDis, false, {{"Dis100", 100}, {"Dis200", 200}, {"Dis300", 300}}},
    {"Controller", "ControllerPanel", SavedKeys::kControlWith, false, {{"Gyro", 1}, {"Buttons", 2}, {"Streeing", 3}}},
    {"Controller", "ControllerPanel", SavedKeys::kGear, false, {{"Hands", 1}, {"Auto", 2}}},
    {"Controller", "ControllerPanel", SavedKeys::kGearCar, false, {{"GearHands", 1}, {"GearAuto", 0}}},
    {"Controller", "ControllerPanel", SavedKeys::kPedal, false, {{"Drag", 1}, {"Normal", 2}}},
    {"DamageSystem", "DamageSystemPanel", SavedKeys::kDamageState, false, {{"OnDamage", 0}, {"OffDamage", 1}}},
    {"DamageSystem", "DamageSystemPanel", SavedKeys::kDamagePower, false,
     {{"LowPower", 0}, {"MediumPower", 1}, {"HighPower", 2}}},
    {"DamageSystem", "DamageSystemPanel", SavedKeys::kDamageProxy, false,
     {{"LowProxy", 0}, {"MediumProxy", 1}, {"HighProxy", 2}}},
    {"DamageSystem", "DamageSystemPanel", SavedKeys::kDamageInterplate, false,
     {{"LowInterplate", 0}, {"MediumInterplate", 1}, {"HightInterplate", 2}}},
};

// Starts each test with the settings window open over the garage, so tests begin from the
// first-run defaults and press buttons by paths inside that window.
class SettingsMenuTest : public GarageTest {
 protected:
  void SetUp() override {
    OpenGarage();
    OpenSettings();
  }
  // Reads a key back through the getter that matches the type its buttons write, then brings both
  // types to float. An integer 5 saved by "High" comes back as 5.0.
  static float Saved(const ChoiceGroup& group) {
    return group.isFloat ? DATA::GetFloat(group.key) : static_cast<float>(DATA::GetInt(group.key));
  }
  // The opaque draws of the garage camera farther away than `metres`.
  static size_t DrawsBeyond(float metres) {
    // The counts come from the last rendered frame, so a frame has to run after a change before
    // this shows it. Only the first camera is looked at, and a frame without cameras counts as
    // zero draws.
    const auto& cameras = engine::RenderSystem::Of().LastFrame().cameras;
    if (cameras.empty()) return 0;
    return static_cast<size_t>(std::count_if(cameras.front().opaque.begin(), cameras.front().opaque.end(),
                                              [metres](const engine::DrawCommand& d) { return d.distance > metres; }));
  }
  // Callers use the result without a check, so the path must name an object in the window that
  // carries a Slider.
  static engine::Slider* SliderAt(const std::string& path) {
    return InWindow(path)->GetComponent<engine::Slider>();
  }
};

TEST_F(SettingsMenuTest, FirstRunShowsTheGraphicsTabAndTheDefaults) {
  for (const char* panel : {"GraphicPanel", "TrafficPanel", "SoundPanel", "ControllerPanel", "DamageSystemPanel"}) {
    // The panel name is turned into a string so that the comparison is by text and not by pointer.
    // Just one of the five panels may be active.
    EXPECT_EQ(InWindow(panel)->ActiveSelf(), std::string(panel) == "GraphicPanel") << panel;
  }
  // Tabs are lit with a constant of their own, separate from the one used for the choice buttons
  // inside the panels.
  EXPECT_EQ(ColourOf("Graphic"), *ParseHtmlColor(Settings::Btn_Selected));
  EXPECT_EQ(ColourOf("Traffic").a, 0.f) << "other tabs are fully transparent";
  // Many of these buttons sit in panels that are hidden at this point. Their colours must
  // therefore be set when the screen opens, not when their tab is first pressed.
  for (const char* lit : {"GraphicPanel/High", "GraphicPanel/b8x", "GraphicPanel/C500", "GraphicPanel/ParticleEffect",
                          "ControllerPanel/Buttons", "ControllerPanel/Auto", "ControllerPanel/GearAuto",
                          "ControllerPanel/Normal", "TrafficPanel/OnTraffic", "TrafficPanel/LowTraffic",
                          "TrafficPanel/Dis100", "DamageSystemPanel/OnDamage", "DamageSystemPanel/LowPower",
                          "DamageSystemPanel/LowProxy", "DamageSystemPanel/LowInterplate"}) {
    EXPECT_EQ(ColourOf(lit), kSelected) << lit;
  }
  EXPECT_EQ(ColourOf("GraphicPanel/Skidmark"), kNormal) << "skid marks are off on the first run";
  // The sensor slider starts at 2, so unlike the volumes its range has to reach beyond 1.
  const std::pair<const char*, float> sliders[] = {{"SoundPanel/MenuSound", 1.f},
                                                   {"SoundPanel/EffectSound", 1.f},
                                                   {"SoundPanel/MusicPlayer", 0.5f},
                                                   {"ControllerPanel/Sensor", 2.f}};
  for (const auto& [path, value] : sliders) EXPECT_FLOAT_EQ(SliderAt(path)->value(), value) << path;
}

TEST_F(SettingsMenuTest, EachChoiceWritesItsKeyAndLightsItsGroup) {
  for (const ChoiceGroup& group : kGroups) {
    // Several groups share a tab, so this often presses one that is already open, which must leave
    // its panel showing. The press itself is needed because the next group may be in another
    // panel.
    ASSERT_TRUE(Press(group.tab)) << group.tab;
    for (const auto& [button, value] : group.buttons) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(Press(std::string(group.panel) + "/" + button));
      EXPECT_EQ(Saved(group), value);
      // The whole group is checked after each press, so a button that stays lit is caught as well
      // as one that fails to light. After "Low" and then "Medium", only "Medium" may have the
      // selected colour.
      for (const auto& [other, unused] : group.buttons) {
        // Both names come from the same vector, so comparing the pointers is enough to tell the
        // pressed button from the others. Names taken from two different tables would need a text
        // comparison.
        EXPECT_EQ(ColourOf(std::string(group.panel) + "/" + other), other == button ? kSelected : kNormal) << other;
      }
    }
  }
}

TEST_F(SettingsMenuTest, TogglesFlipTheirKeyAndPressedTwiceRestoreIt) {
  const std::pair<const char*, std::string_view> toggles[] = {{"GraphicPanel/ParticleEffect", SavedKeys::kParticleEffects},
                                                              {"GraphicPanel/Skidmark", SavedKeys::kSkidMark}};
  // Particle effects are lit on the first run and skid marks are not, so the two entries cover
  // switching off first as well as switching on first. No tab press is needed, as the graphics tab
  // is the one shown at the start.
  for (const auto& [button, key] : toggles) {
    SCOPED_TRACE(button);
    // The starting value is read and not assumed, so the test holds whichever way a toggle's
    // default is set.
    const bool before = DATA::GetBool(key);
    ASSERT_TRUE(Press(button));
    EXPECT_EQ(DATA::GetBool(key), !before);
    EXPECT_EQ(ColourOf(button), !before ? kSelected : kNormal);
    ASSERT_TRUE(Press(button));
    EXPECT_EQ(DATA::GetBool(key), before);
    EXPECT_EQ(ColourOf(button), before ? kSelected : kNormal);
  }
}

TEST_F(SettingsMenuTest, QualityChangesTheRenderersShadowsAndDrawDistance) {
  // A cube 150 m ahead of the garage camera (far clip 200 m).
  engine::RenderSystem::Of().headlessDrawLists = true;
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto* far = engine::GameObject::Create("FarCube");
  // The cube's 150 m lies beyond the 120 m used in the check below and inside the 200 m far clip.
  // Only the quality level's draw distance can then decide whether it is drawn.
  far->transform().SetPosition(camera->transform().Position() + camera->transform().Forward() * 150.f);
  far->AddComponent<engine::MeshFilter>()->sharedMesh.Reset(engine::PrimitiveMesh::Get(engine::PrimitiveType::Box));
  far->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Standard"));
  struct Case {
    const char* button;
    bool shadows;
    bool drawsFarCube;
  };
  // "High" is the first-run choice, so "Low" goes first to force a real change. "Medium" comes
  // after "High" to show that the draw distance also shrinks again while the shadows stay on.
  for (const Case& c : {Case{"Low", false, false}, Case{"High", true, true}, Case{"Medium", true, false}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(Press(std::string("GraphicPanel/") + c.button));
    // The press only changes settings; a frame must be rendered before LastFrame can show their
    // effect.
    ui.Frame();
    EXPECT_EQ(engine::RenderSystem::Of().LastFrame().shadows, c.shadows);
    EXPECT_EQ(DrawsBeyond(120) > 0, c.drawsFarCube);
  }
}

TEST_F(SettingsMenuTest, ADrivingChoiceReachesTheVehicleSettings) {
  Dravik_Settings* settings = Dravik_Settings::Instance();
  ASSERT_NE(settings, nullptr);
  struct Case {
    const char* button;
    Dravik_Settings::MobileController controller;
  };
  ASSERT_TRUE(Press("Controller"));
  // "Buttons" is the first-run choice, so it is placed last, where pressing it is a real change
  // back from the steering wheel.
  for (const Case& c : {Case{"Gyro", Dravik_Settings::MobileController::Gyro},
                        Case{"Streeing", Dravik_Settings::MobileController::SteeringWheel},
                        Case{"Buttons", Dravik_Settings::MobileController::TouchScreen}}) {
    ASSERT_TRUE(Press(std::string("ControllerPanel/") + c.button));
    EXPECT_EQ(settings->mobileController, c.controller) << c.button;
  }
  // The saved number and the vehicle's flag run in opposite directions: "GearHands" stores 1 and
  // clears useAutomaticGear, while "GearAuto" stores 0 and sets it.
  ASSERT_TRUE(Press("ControllerPanel/GearHands"));
  EXPECT_FALSE(settings->useAutomaticGear);
  ASSERT_TRUE(Press("ControllerPanel/GearAuto"));
  EXPECT_TRUE(settings->useAutomaticGear);
  ASSERT_TRUE(Press("Graphic"));
  // Skid marks start off, so one press turns them on. The vehicle's flag is a negative one, so
  // "on" is expected as false.
  ASSERT_TRUE(Press("GraphicPanel/Skidmark"));
  EXPECT_FALSE(settings->dontUseSkidmarks);
}

TEST_F(SettingsMenuTest, AnUnknownSavedQualityChangesNothing) {
  Settings* screen = Find<Settings>();
  ASSERT_TRUE(Press("GraphicPanel/Medium"));
  // The quality buttons store 0, 2 and 5, so 1 matches none of them. It is written straight into
  // the save because no button could produce it.
  DATA::SetInt(SavedKeys::kGraphic, 1);
  screen->RefreshAll();
  // Both the engine's level and the lit button stay as "Medium" left them, although the saved key
  // now holds 1.
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(ColourOf("GraphicPanel/Medium"), kSelected);
}

TEST_F(SettingsMenuTest, SoundSlidersWriteTheVolumesAndTheMenuMusicFollows) {
  ASSERT_TRUE(Press("Sound"));
  // DragSlider takes the full path with the window in front, whereas SliderAt adds the window
  // itself.
  ASSERT_TRUE(ui.DragSlider(std::string(kWindow) + "/SoundPanel/MenuSound", 0.25f));
  EXPECT_NEAR(DATA::GetFloat(SavedKeys::kMenuVol), 0.25f, 0.02f);
  EXPECT_NEAR(loader()->Audio->volume(), 0.25f, 0.02f) << "the loader's menu music";
  // The second target is far enough from the first that an old value cannot pass: 0.25 allows 0.23
  // to 0.27, and 0.3 allows 0.28 to 0.32.
  ASSERT_TRUE(ui.DragSlider(std::string(kWindow) + "/SoundPanel/AllSounds", 0.3f));
  for (std::string_view key : {SavedKeys::kMenuVol, SavedKeys::kEffectVol, SavedKeys::kMusicVol}) {
    EXPECT_NEAR(DATA::GetFloat(key), 0.3f, 0.02f) << key;
  }
  for (const char* slider : {"SoundPanel/MenuSound", "SoundPanel/EffectSound", "SoundPanel/MusicPlayer"}) {
    // The sliders are compared with the master slider's actual value and not with 0.3, so the
    // tolerance can be much tighter than the one allowed for the drag.
    EXPECT_NEAR(SliderAt(slider)->value(), SliderAt("SoundPanel/AllSounds")->value(), 1e-6f) << slider;
  }
  EXPECT_NEAR(loader()->Audio->volume(), 0.3f, 0.02f);
}

TEST_F(SettingsMenuTest, TheCloseButtonHidesTheScreen) {
  ASSERT_TRUE(Press("CloseButton"));
  // The path steps up to the window's parent, which is the object the close button switches off.
  EXPECT_FALSE(InWindow("..")->ActiveSelf());
  EXPECT_TRUE(ui.Tap("GarageSettings/SettingsButton")) << "the garage's button is reachable again";
}

}  // namespace
}  // namespace game
