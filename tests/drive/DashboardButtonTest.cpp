// The HUD's dashboard buttons: clicked through the event system where the HUD has them,
// pressed in code for the rest.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "tests/drive/DriveTest.h"
#include "vehicle/hud/Dravik_UIDashboardButton.h"

namespace {

using game::Dravik_CarControllerV3;
using game::Dravik_UIDashboardButton;
using Type = Dravik_UIDashboardButton::ButtonType;
using Indicators = Dravik_CarControllerV3::IndicatorsOn;

// The car is spawned as the player's before the HUD is made, and the HUD's buttons act on
// whichever car is registered as the player's. Tests reach a button either through Click, which
// goes through touch input, or through Button, which builds a bare one for OnClicked.
class DashboardButtonTest : public DriveTest {
 protected:
  DashboardButtonTest() {
    settings().controllerType = game::Dravik_Settings::ControllerType::Mobile;
    FlatMap();
    car = game::Dravik::SpawnDravik(*CarTemplate(), {0, 0.45f, 0}, {1, 0, 0, 0}, true, true, true);
    Hud();
    Frames(2);
  }
  void Click(const std::string& path) {
    Down(0, Centre(path));
    Frames(1);
    Up(0, Centre(path));
    Frames(1);
  }
  // The type is set before the first frame runs, so whatever the button does on that frame already
  // sees it. The Image is added first because the tests read the button's colour from it.
  Dravik_UIDashboardButton* Button(Type type) {
    auto* object = engine::GameObject::Create("Button");
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<Dravik_UIDashboardButton>();
    button->_buttonType = type;
    Frames(1);
    return button;
  }
  static engine::Color Paint(const std::string& path) { return Named(path)->GetComponent<engine::Image>()->color; }

  Dravik_CarControllerV3* car = nullptr;
};

TEST_F(DashboardButtonTest, IndicatorButtonsToggleTheirOwnModeOnly) {
  const struct {
    const char* button;
    Indicators on;
  } rows[] = {{"Dashboard/LeftIndicator", Indicators::Left},
              {"Dashboard/RightIndicator", Indicators::Right},
              {"Dashboard/HazardLights", Indicators::All}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    Click(row.button);
    EXPECT_EQ(car->indicatorsOn, row.on);
    Click(row.button);
    EXPECT_EQ(car->indicatorsOn, Indicators::Off);
  }
  Click("Dashboard/LeftIndicator");
  Click("Dashboard/RightIndicator");  // another mode replaces the first
  EXPECT_EQ(car->indicatorsOn, Indicators::Right);
}

TEST_F(DashboardButtonTest, EngineLightsAndLookBackButtonsActAndRepaint) {
  // The engine is already running after the spawn, so the first click stops it and the second one
  // starts it again.
  Click("Dashboard/Start");
  Seconds(3);
  EXPECT_FALSE(car->engineRunning);
  Click("Dashboard/Start");  // the engine starts a second later, so it is painted as off
  Seconds(0.5f);
  EXPECT_EQ(Paint("Dashboard/Start"), (engine::Color{0, 1, 1, 1}));
  Seconds(2);
  EXPECT_TRUE(car->engineRunning);

  Click("Dashboard/Headlights");
  EXPECT_TRUE(car->lowBeamHeadLightsOn);
  EXPECT_EQ(Paint("Dashboard/Headlights"), (engine::Color{0, 1, 0, 1}));
  Click("Dashboard/Headlights");
  EXPECT_FALSE(car->lowBeamHeadLightsOn);
  EXPECT_EQ(Paint("Dashboard/Headlights"), engine::Color::White());

  // The fixture makes no camera, so the rig is created here and given a frame to find its place
  // before the look-back button needs it.
  game::Dravik_Camera* rig = Rig();
  Frames(1);
  Click("Dashboard/LookBack");
  EXPECT_TRUE(rig->IsRearCar);
  Click("Dashboard/LookBack");
  EXPECT_FALSE(rig->IsRearCar);
}

TEST_F(DashboardButtonTest, AssistsQualityAndSlowMotion) {
  // Each assist begins switched on: the first click turns it off and paints the button dark grey,
  // the second brings back both the assist and the white.
  for (Type type : {Type::ABS, Type::ESP, Type::TCS}) {
    Dravik_UIDashboardButton* button = Button(type);
    button->OnClicked();
    EXPECT_EQ(button->GetComponent<engine::Image>()->color, (engine::Color{0.25f, 0.25f, 0.25f, 1}));
    button->OnClicked();
    EXPECT_EQ(button->GetComponent<engine::Image>()->color, engine::Color::White());
  }
  EXPECT_TRUE(car->ABS && car->ESP && car->TCS);
  // This is a new button that has never been clicked, yet its first click turns ABS off. The
  // toggle follows the car's state and not a memory kept in the button.
  Button(Type::ABS)->OnClicked();
  EXPECT_FALSE(car->ABS);

  const struct {
    Type type;
    int level;
  } quality[] = {{Type::Low, 1}, {Type::Med, 3}, {Type::High, 5}};
  for (const auto& row : quality) {
    Button(row.type)->OnClicked();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), row.level);
  }

  // The physics step shrinks with the time scale, 0.02 × 0.2 = 0.004, so a real second still holds
  // 50 steps. Both values are global, so the second click also puts back normal time for the rest
  // of the test.
  Dravik_UIDashboardButton* slow = Button(Type::SlowMo);
  slow->OnClicked();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.004f);
  slow->OnClicked();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
  EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);

  // Despite its name, the Neutral type switches the high beams here; neutral gear is covered by
  // the lever test.
  Dravik_UIDashboardButton* beam = Button(Type::Neutral);
  beam->OnClicked();
  EXPECT_TRUE(car->highBeamHeadLightsOn);
}

TEST_F(DashboardButtonTest, GearLeverPicksDriveNeutralOrReverse) {
  // The saved gear option has to be set before the HUD is built, so the fixture's HUD is destroyed
  // and made again. The frame in between lets the old one go, since Named finds the HUD by its
  // object name and could otherwise return it.
  game::DATA::SetInt(game::SavedKeys::kGear, 1);
  engine::Destroy(engine::GameObject::Find("DravikCanvas(Clone)"));
  Frames(1);
  Hud();
  Frames(2);
  auto* lever = Named("GearLever/Lever")->GetComponent<engine::Scrollbar>();
  auto* button = Named("GearLever")->GetComponent<Dravik_UIDashboardButton>();
  // Lever positions map to three zones: 0.3 gives 1 for neutral, 0.8 gives 2 for reverse and 0
  // gives 0 for drive. The lever's value takes effect at once, with no frame run before the
  // checks.
  lever->SetValue(0.3f);
  EXPECT_EQ(button->gearDirection(), 1);
  EXPECT_TRUE(car->NGear);
  lever->SetValue(0.8f);
  EXPECT_EQ(button->gearDirection(), 2);
  EXPECT_FALSE(car->NGear);
  // The lever's choice is immediate but the gearbox needs time to change, so the car's direction
  // is read a second later.
  Seconds(1);
  EXPECT_EQ(car->direction, -1);
  lever->SetValue(0.f);
  EXPECT_EQ(button->gearDirection(), 0);
  Seconds(1);
  EXPECT_EQ(car->direction, 1);
}

TEST_F(DashboardButtonTest, ButtonsWithoutAPlayerCarDoNothing) {
  game::Dravik::DeRegisterPlayerVehicle();
  // Control is switched on explicitly, so the clicks below cannot be ignored merely because the
  // car is not controllable; the only thing it lacks is its registration as the player's.
  car->canControl = true;
  Click("Dashboard/Start");
  Click("Dashboard/LeftIndicator");
  Seconds(0.5f);
  EXPECT_TRUE(car->engineRunning);
  EXPECT_EQ(car->indicatorsOn, Indicators::Off);
}

}  // namespace
