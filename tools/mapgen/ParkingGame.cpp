/*
 * Builds the parking game's interface and its ParkManager. The widgets come first, because the
 * manager's fields at the end refer to them. Buttons carry a target object and a message name as
 * plain strings, and the levels are listed by path, so both rely on matching names elsewhere in
 * the scene, above all those that BuildParkingScene gives its levels.
 */
#include <string>

#include "tools/mapgen/ActivityUi.h"
#include "tools/mapgen/SmallMaps.h"
#include "tools/scenekit/Components.h"

namespace mapgen {

using scenekit::SceneNode;

namespace {

// Must spell the same path as the nodes made in BuildParkingScene, two digits included: 7 gives
// "World/Levels/Level_07" and 12 gives "World/Levels/Level_12".
std::string LevelPath(int i) { return "World/Levels/Level_" + std::string(i < 10 ? "0" : "") + std::to_string(i); }

// From a minute for the first level down to 30 s for the last.
float SecondsFor(int level) { return 60.f - static_cast<float>(level) * 0.5f; }

}  // namespace

void AddParkingGame(scenekit::SceneFile& scene) {
  using shellgen::Label;
  SceneNode& game = scene.Add(kParkGame);
  game.Component("AudioSource") = {{"playOnAwake", false}};
  SceneNode& ui = ActivityCanvas(scene, "ParkUI");

  // Under the dashboard's row of buttons along the top.
  SceneNode& top = shellgen::Element(ui, "TopBar", Xy(0.5f, 1), Xy(520, 110), Xy(0, -170));
  top.Component("Image") = {{"color", scenekit::ToJson({0.07f, 0.08f, 0.11f, 0.8f})}};
  SceneNode& caption = Label(top, "Caption", "", 22, shellgen::kDimTextColor, Xy(500, 34), Xy(0, 32));
  caption.Component("CurrentLevelAsPassed");
  SceneNode& timer = Label(top, "Timer", "00:00", 40, shellgen::kTextColor, Xy(200, 64), Xy(-80, -16));
  Label(top, "TouchesCaption", "TOUCHES", 18, shellgen::kDimTextColor, Xy(120, 30), Xy(110, -16));
  SceneNode& touches = Label(top, "Touches", "3", 34, shellgen::kAccentColor, Xy(60, 56), Xy(200, -16));
  MessageButton(ui, "StartButton", "START", Xy(180, 64), Xy(390, 170), kParkGame, "StartTimeWithEngineRunning");

  // Starts hidden; ParkManager holds the references to this bar and its slider. The slider runs
  // from 0 to 1 and serves as a display only, so dragging is turned off below.
  SceneNode& bar = shellgen::Element(ui, "ParkingBar", Xy(0.5f, 0.5f), Xy(420, 70), Xy(0, 150)).Inactive();
  Label(bar, "Caption", "PARKING...", 24, shellgen::kTextColor, Xy(400, 30), Xy(0, 20));
  SceneNode& slider = shellgen::SliderNode(bar, "Slider", Xy(400, 24), Xy(0, -16), 0, 1, 0);
  slider.Component("Slider")["interactable"] = false;

  // The failed and prize panels start inactive and are handed to ParkManager as references, along
  // with the failure text and the next button.
  SceneNode& failed = Panel(ui, "FailedPanel", "LEVEL FAILED", Xy(560, 300)).Inactive();
  SceneNode& failedText =
      Label(failed, "Text", "TOO MANY TOUCHES!", 26, shellgen::kTextColor, Xy(520, 60), Xy(0, 30));
  MessageButton(failed, "RetryButton", "RETRY", Xy(220, 64), Xy(-120, -90), kParkGame, "FaildRetry");
  MessageButton(failed, "GarageButton", "GARAGE", Xy(220, 64), Xy(120, -90), kParkGame, "FaildGoToGarage");

  SceneNode& prize = Panel(ui, "PrizePanel", "PARKED!", Xy(560, 300)).Inactive();
  Label(prize, "Text", "LEVEL PASSED", 26, shellgen::kTextColor, Xy(520, 60), Xy(0, 30));
  SceneNode& next = MessageButton(prize, "NextButton", "NEXT", Xy(220, 64), Xy(-120, -90), kParkGame, "PrizeNext");
  // Leaving for the garage after a pass sends the same message as leaving after a failure.
  MessageButton(prize, "GarageButton", "GARAGE", Xy(220, 64), Xy(120, -90), kParkGame, "FaildGoToGarage");

  // Unlike the other panels this one starts visible, so the instructions greet the player.
  SceneNode& help = Panel(ui, "HelpBox", "PARKING", Xy(620, 320));
  help.Component("ParkingHelpBox");
  Label(help, "Text", "Press START, then rest the car in the marked bay\nbefore the time runs out. Three touches fail.",
        22, shellgen::kTextColor, Xy(580, 120), Xy(0, 10));
  // The target path is built from the names given to the canvas and this panel; renaming either
  // one breaks the button.
  MessageButton(help, "OkButton", "OK", Xy(200, 64), Xy(0, -110), "ParkUI/HelpBox", "Ok_I_Agreed");

  // Both arrays are filled in one loop so that an index means the same level in each: entry 0 is
  // 60 s for Level_00, entry 10 is 55 s for Level_10.
  json seconds = json::array(), levels = json::array();
  for (int i = 0; i < kParkingLevels; ++i) {
    seconds.push_back(SecondsFor(i));
    levels.push_back(LevelPath(i));
  }
  // The keys name the component's fields, so their spelling counts, including "AcsidentClip"
  // beside "AccsidentTXT".
  game.Component("ParkManager") = {{"LoadingScreen", "GameManager"},
                                   {"Effects", kParkGame},
                                   {"AcsidentClip", "crash_1"},
                                   {"Spawn", "GameManager"},
                                   {"LevelsRemain", std::move(seconds)},
                                   {"Levels", std::move(levels)},
                                   {"FaildPark", scenekit::ObjectRef(failed)},
                                   {"FaildParkText", scenekit::ObjectRef(failedText)},
                                   {"PrizePark", scenekit::ObjectRef(prize)},
                                   {"PrizeNextBut", scenekit::ObjectRef(next)},
                                   {"TimerTXT", scenekit::ObjectRef(timer)},
                                   {"AccsidentTXT", scenekit::ObjectRef(touches)},
                                   {"LoadingPark", scenekit::ObjectRef(bar)},
                                   {"SliderPark", scenekit::ObjectRef(slider)}};
}

}  // namespace mapgen
