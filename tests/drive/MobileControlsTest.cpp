// The driving HUD from its template: saved options, controller modes, buttons pressed
// through the event system, nitro, and what is written into the player car.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/drive/DriveTest.h"
#include "vehicle/hud/Dravik_UIController.h"
#include "vehicle/hud/Dravik_UISteeringWheelController.h"

namespace {

using game::DATA;
using game::Dravik_CarControllerV3;
using game::Dravik_MobileButtons;
using game::SavedKeys;
using MobileController = game::Dravik_Settings::MobileController;

// Options and controller type are set before a HUD is created, because the HUD takes them up when
// it starts. A test that needs other values overwrites them before calling Drive or Hud.
class MobileControlsTest : public DriveTest {
 protected:
  // Gear 2 and pedal 2 match the first-run row of the options table below, and the nitro starts
  // full at 1. The tilt sensitivity of 2 is what makes full tilt steer by 2 in the tilt test.
  MobileControlsTest() {
    settings().controllerType = game::Dravik_Settings::ControllerType::Mobile;
    DATA::SetInt(SavedKeys::kGear, 2);
    DATA::SetInt(SavedKeys::kPedal, 2);
    DATA::SetFloat(SavedKeys::kSensor, 2.f);
    DATA::SetFloat(SavedKeys::kNosCharge, 1.f);
  }

  // The HUD up and a player car standing on a flat map, with nitro unless told otherwise.
  Dravik_MobileButtons* Drive(bool nitro = true) {
    FlatMap();
    car = game::Dravik::SpawnDravik(*CarTemplate(), {0, 0.45f, 0}, {1, 0, 0, 0}, true, true, true);
    // Set before the HUD exists, so its nitro button is right from the first frame. The two frames
    // afterwards let the HUD find the car and arrange its controls.
    car->useNOS = nitro;
    Dravik_MobileButtons* hud = Hud();
    Frames(2);
    return hud;
  }
  static bool Shown(const std::string& path) { return Named(path)->ActiveInHierarchy(); }

  Dravik_CarControllerV3* car = nullptr;
};

TEST_F(MobileControlsTest, SavedOptionsChooseThePedalAndTheGearControls) {
  struct Row {
    int pedal, gearCar, gear;
    bool gas, gradual, shifting, automatic, lever;
  };
  // The inputs come first, then which controls must show and whether the gearbox is automatic. Gas
  // and gradual gas exclude each other in every row.
  const Row rows[] = {
      {2, 0, 2, true, false, false, true, false},  // first-run defaults
      {1, 0, 2, false, true, false, true, false},  // gradual pedal
      {2, 1, 2, true, false, true, false, false},  // manual gears
      {2, 2, 2, true, false, false, true, false},  // any other value keeps the automatic box
      {0, 0, 1, true, false, false, true, true},   // gear lever
  };
  for (const Row& row : rows) {
    DATA::SetInt(SavedKeys::kPedal, row.pedal);
    DATA::SetInt(SavedKeys::kGearCar, row.gearCar);
    DATA::SetInt(SavedKeys::kGear, row.gear);
    // Set to the opposite of what the row expects, so the check below passes only if the HUD
    // itself writes the setting.
    settings().useAutomaticGear = !row.automatic;
    Dravik_MobileButtons* hud = Hud();
    Frames(1);
    SCOPED_TRACE("Pedal " + std::to_string(row.pedal) + " GearCar " + std::to_string(row.gearCar) + " Gear " +
                 std::to_string(row.gear));
    EXPECT_EQ(Shown("Gas"), row.gas);
    EXPECT_EQ(Shown("GradualGas"), row.gradual);
    EXPECT_EQ(Shown("GearShifting"), row.shifting);
    EXPECT_EQ(Shown("GearLever"), row.lever);
    EXPECT_EQ(settings().useAutomaticGear, row.automatic);
    // The old HUD goes, with a frame to let it disappear, before the next row builds its own.
    // Otherwise the lookups by name could find controls of the previous row.
    engine::Destroy(&hud->gameObject());
    Frames(1);
  }
}

TEST_F(MobileControlsTest, KeyboardControllerHidesTheTouchControls) {
  settings().controllerType = game::Dravik_Settings::ControllerType::Keyboard;
  Dravik_MobileButtons* hud = Drive();
  for (const char* path : {"Gas", "GradualGas", "Brake", "Left", "Right", "Handbrake", "NOS", "NosCharge",
                           "SteeringWheel", "GearLever"}) {
    EXPECT_FALSE(Shown(path)) << path;
  }
  // With the keyboard the HUD component also switches itself off, besides hiding its controls.
  EXPECT_FALSE(hud->Enabled());
}

TEST_F(MobileControlsTest, ControllerModesArrangeSteeringAndBrake) {
  Dravik_MobileButtons* hud = Drive();
  // Both places are noted while the buttons layout is active. The tilt layout moves the brake to
  // where the left arrow was, and going back to buttons must bring it home.
  const engine::Vec3 brakeHome = Named("Brake")->transform().Position();
  const engine::Vec3 leftPlace = Named("Left")->transform().Position();
  EXPECT_TRUE(Shown("Left"));
  EXPECT_TRUE(Shown("Right"));
  EXPECT_FALSE(Shown("SteeringWheel"));

  // The modes are 0 for arrow buttons, 1 for tilt (Gyro) and 2 for the steering wheel.
  hud->SetMobileController(2);
  Frames(1);
  EXPECT_EQ(settings().mobileController, MobileController::SteeringWheel);
  EXPECT_TRUE(Shown("SteeringWheel"));
  EXPECT_FALSE(Shown("Left"));
  EXPECT_FALSE(Shown("Right"));

  hud->SetMobileController(1);
  Frames(1);
  EXPECT_FALSE(Shown("SteeringWheel"));
  EXPECT_FALSE(Shown("Left"));
  EXPECT_LT(engine::math::Distance(Named("Brake")->transform().Position(), leftPlace), 0.01f);

  hud->SetMobileController(7);  // not a controller: ignored
  Frames(1);
  // Still the mode set before the call with 7, so an unknown number leaves the setting as it was.
  EXPECT_EQ(settings().mobileController, MobileController::Gyro);

  hud->SetMobileController(0);
  Frames(1);
  EXPECT_TRUE(Shown("Left"));
  EXPECT_TRUE(Shown("Right"));
  EXPECT_LT(engine::math::Distance(Named("Brake")->transform().Position(), brakeHome), 0.01f);
}

TEST_F(MobileControlsTest, HeldButtonsRampUpAndFallBackIntoTheCarsInputs) {
  Drive();
  Hold(0, "Gas");
  Hold(1, "Right");
  Frames(1);
  // At 3 per second, 0.2 s brings the value to about 0.6, within the bounds below. After a further
  // 0.2 s it would be past 1 and is held at 1.
  Seconds(0.2f);
  EXPECT_GT(car->gasInput, 0.5f);
  EXPECT_LT(car->gasInput, 1.f);  // sensitivity 3 per second
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(car->gasInput, 1.f);
  EXPECT_FLOAT_EQ(car->steerInput, 1.f);

  Hold(2, "Left");
  // The left button needs about 0.33 s to reach 1. From then on the two full values cancel out.
  Seconds(0.4f);
  EXPECT_NEAR(car->steerInput, 0.f, 1e-5f);  // right − left

  Release(0, "Gas");
  Release(1, "Right");
  Release(2, "Left");
  Frames(1);
  // Falling by 5 per second, a full value loses about half in 0.1 s and is gone after 0.2 s, so it
  // is still positive here and 0 after the next 0.15 s.
  Seconds(0.1f);
  EXPECT_GT(car->gasInput, 0.f);  // gravity 5 per second
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(car->gasInput, 0.f);
  EXPECT_FLOAT_EQ(car->steerInput, 0.f);

  // A button that is not interactable must ignore the finger altogether: no pressing flag and no
  // brake value, even after half a second.
  Named("Brake")->GetComponent<engine::Button>()->SetInteractable(false);
  Hold(0, "Brake");
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(car->brakeInput, 0.f);
  EXPECT_FALSE(Named("Brake")->GetComponent<game::Dravik_UIController>()->pressing);
}

TEST_F(MobileControlsTest, GradualPedalFollowsTheFingerAlongIt) {
  DATA::SetInt(SavedKeys::kPedal, 1);
  Drive();
  const auto corners = Named("GradualGas")->GetComponent<engine::RectTransform>()->WorldCorners();
  // A point on the pedal's lower edge, 20 units in from its left side. The pedal's value is the
  // finger's height above this edge as a share of the pedal's height, so three quarters up gives
  // 0.75.
  const engine::Vec2 bottom(corners[0].x + 20, corners[0].y);
  const float height = corners[1].y - corners[0].y;
  Down(0, bottom + engine::Vec2(0, height * 0.75f));
  Frames(2);
  // Two frames are enough here: the gradual pedal takes the finger's place directly, where the
  // plain buttons would still be ramping up.
  EXPECT_NEAR(car->gasInput, 0.75f, 0.02f);
  Move(0, bottom + engine::Vec2(0, height * 0.25f));
  Frames(2);
  EXPECT_NEAR(car->gasInput, 0.25f, 0.02f);
  Up(0, bottom + engine::Vec2(0, height * 0.25f));
  Frames(2);
  EXPECT_FLOAT_EQ(car->gasInput, 0.f);
}

TEST_F(MobileControlsTest, SteeringWheelAndTiltSteer) {
  Dravik_MobileButtons* hud = Drive();
  hud->SetMobileController(2);
  Frames(1);
  const engine::Vec2 centre = Centre("SteeringWheel");
  Down(0, centre + engine::Vec2(0, 150));
  Frames(1);
  Move(0, centre + engine::Vec2(150, 0));  // a quarter turn clockwise
  Frames(2);
  // The comparison allows only rounding error, so the input has to be 0.33 itself; an exact third
  // would fail.
  EXPECT_FLOAT_EQ(Named("SteeringWheel")->GetComponent<game::Dravik_UISteeringWheelController>()->input, 0.33f);
  EXPECT_FLOAT_EQ(car->steerInput, 0.33f);
  Up(0, centre + engine::Vec2(150, 0));
  Seconds(1);
  EXPECT_FLOAT_EQ(car->steerInput, 0.f);

  hud->SetMobileController(1);
  Key(engine::KeyCode::RightBracket, true);  // the desktop's tilt
  Seconds(1);
  // Tilt is not held to the range of -1 to 1 that the arrow buttons keep, so a sensitivity above 1
  // steers beyond it.
  EXPECT_NEAR(car->steerInput, 2.f, 0.01f);  // full roll × "Sensor" 2
  Key(engine::KeyCode::RightBracket, false);
  Seconds(1);
  EXPECT_NEAR(car->steerInput, 0.f, 0.01f);
}

// Only the nitro button is held, so the full gas checked below comes from it and not from the
// pedal. The boost is 2.5 while it is held and 1 at rest.
TEST_F(MobileControlsTest, NitroForcesFullGasBoostsAndDrainsTheSavedCharge) {
  Dravik_MobileButtons* hud = Drive();
  EXPECT_TRUE(Shown("NOS"));
  EXPECT_TRUE(Shown("NosCharge"));
  Hold(0, "NOS");
  Seconds(1);
  EXPECT_FLOAT_EQ(car->gasInput, 1.f);
  EXPECT_FLOAT_EQ(car->boostInput, 2.5f);
  Seconds(9);
  // Ten seconds held at 0.01 per second use 0.1 of the full charge. The tolerance of 0.005 equals
  // half a second of nitro.
  EXPECT_NEAR(hud->NosLeft, 0.9f, 0.005f);  // 0.01 per second held
  EXPECT_NEAR(Named("NosCharge")->GetComponent<engine::Image>()->fillAmount(), hud->NosLeft, 1e-6f);

  Release(0, "NOS");
  Frames(1);
  EXPECT_NEAR(DATA::GetFloat(SavedKeys::kNosCharge), hud->NosLeft, 0.0005f);  // saved on release
  // The button's value needs this time to fall back to 0 before the boost is at rest again.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(car->boostInput, 1.f);

  // A car without nitro hides the button while it is held: no boost is left behind.
  Hold(0, "NOS");
  Seconds(1);
  // Taken away while the finger is still down, so the boost has to return to 1 without any release
  // event.
  car->useNOS = false;
  Frames(3);
  EXPECT_FALSE(Shown("NOS"));
  EXPECT_FLOAT_EQ(car->boostInput, 1.f);
}

TEST_F(MobileControlsTest, EmptyNitroFreezesTheCarUntilThePanelGivesControlBack) {
  DATA::SetFloat(SavedKeys::kNosCharge, 0.001f);  // a tenth of a second of nitro
  Dravik_MobileButtons* hud = Drive();
  Hold(0, "NOS");
  Seconds(1);
  // The charge lasts a tenth of the second held and must stop at 0, not go below it. Running out
  // opens the panel and takes control of the car away.
  EXPECT_FLOAT_EQ(hud->NosLeft, 0.f);
  EXPECT_TRUE(Shown("ChargeNosPanel"));
  EXPECT_FALSE(car->canControl);
  Release(0, "NOS");
  Seconds(0.5f);  // the button's value falls back to 0 first
  EXPECT_FLOAT_EQ(DATA::GetFloat(SavedKeys::kNosCharge), 0.f);

  Down(0, Centre("ChargeNosPanel/Close"));
  Frames(1);
  Up(0, Centre("ChargeNosPanel/Close"));
  Frames(1);
  EXPECT_TRUE(car->canControl);
  EXPECT_FALSE(Shown("ChargeNosPanel"));

  // Without a player car the empty charge touches no car.
  game::Dravik::DeRegisterPlayerVehicle();
  // The test still holds its pointer to the car, but the car is no longer registered as the
  // player's. The charge is still 0, so holding nitro opens the panel again, and this flag shows
  // whether the car was touched.
  car->canControl = true;
  Hold(0, "NOS");
  Seconds(1);
  EXPECT_TRUE(car->canControl);
  EXPECT_TRUE(Shown("ChargeNosPanel"));
  Release(0, "NOS");
  Seconds(0.5f);
  // Closed by a direct call this time, which must also work with no player car registered.
  hud->CloseChargeNos();
  Frames(1);
  EXPECT_FALSE(Shown("ChargeNosPanel"));
}

TEST_F(MobileControlsTest, BlockedNitroNeitherBoostsNorDrains) {
  Dravik_MobileButtons* hud = Drive();
  // 1 blocks the nitro and 0 allows it again. While blocked, even the forced full gas is absent.
  hud->onOrOffDragingNos(1);
  Hold(0, "NOS");
  Seconds(2);
  EXPECT_FLOAT_EQ(car->gasInput, 0.f);
  EXPECT_FLOAT_EQ(car->boostInput, 1.f);
  EXPECT_FLOAT_EQ(hud->NosLeft, 1.f);
  hud->onOrOffDragingNos(0);
  // The finger has been down the whole time, so the boost must start without a new press once the
  // block is lifted.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(car->boostInput, 2.5f);
}

TEST_F(MobileControlsTest, ADamagedChargeIsReadWithinRange) {
  DATA::SetFloat(SavedKeys::kNosCharge, 7.f);
  Dravik_MobileButtons* hud = Drive();
  // A saved 7 is above a full charge and is read as 1.
  EXPECT_FLOAT_EQ(hud->NosLeft, 1.f);
}

TEST_F(MobileControlsTest, NothingIsWrittenIntoACarThatIsNotControllableOrDrivenElsewhere) {
  Drive();
  Hold(0, "Gas");
  car->externalController = true;
  // A marker value: with Gas held, the HUD would replace 0.25 by its own value if it still wrote
  // into the car.
  car->gasInput = 0.25f;
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(car->gasInput, 0.25f);
  car->externalController = false;
  car->canControl = false;
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(car->gasInput, 0.f);  // the car itself lets go without control
  car->canControl = true;
  // A fresh press would reach only about 0.3 in 0.1 s. The button was held throughout and kept its
  // value of 1, so full gas is back at once.
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(car->gasInput, 1.f);
}

}  // namespace
