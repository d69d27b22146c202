// The city's fuel station: a car driven in and stopped gets the station's panel and loses
// control; with the engine off it pays for a full tank, or is told the money is short.
// Fuel matters: a car whose tank runs dry stops, and the gauge shows it.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/world/CityRun.h"
#include "world/activities/PompBenzin.h"

namespace {

using engine::KeyCode;
using engine::Vec3;

class FuelStationTest : public CityRun {
 protected:
  // Drives from 25 m south of the forecourt into it and stops there.
  void DriveInAndStop() {
    game::Dravik_CarControllerV3& car = *Car();
    const Vec3 zone = At("Activities/FuelStation")->transform().Position();
    Place(car, {zone.x, zone.y - 1, zone.z - 25}, 0);  // between the pump islands
    Run(0.5f);
    Key(KeyCode::W, true);
    for (int i = 0; i < 600 && car.transform().Position().z < zone.z - 2; ++i) Run(kFrame);
    Key(KeyCode::W, false);
    Key(KeyCode::S, true);
    for (int i = 0; i < 300 && car.speed > 0.5f; ++i) Run(kFrame);
    Key(KeyCode::S, false);
    Run(0.5f);
  }
  static int Bank() { return game::DATA::GetInt(game::SavedKeys::kBank); }
  static constexpr const char* kPanel = "ActivitiesUI/FuelPanel";
};

TEST_F(FuelStationTest, StoppingInTheStationSellsAFullTankForItsPrice) {
  ASSERT_TRUE(Enter());
  game::Dravik_CarControllerV3& car = *Car();
  car.fuelTank = 5;
  EXPECT_FALSE(Shown(kPanel));
  DriveInAndStop();
  ASSERT_TRUE(Shown(kPanel)) << "stopped at z " << car.transform().Position().z;
  EXPECT_FALSE(car.canControl);
  EXPECT_TRUE(Shown("ActivitiesUI/FuelPanel/BeforeTurnOffCar"));
  EXPECT_FALSE(Shown("ActivitiesUI/FuelPanel/AfterTurnOffCar"));

  Tap("ActivitiesUI/FuelPanel/BeforeTurnOffCar/TurnOffButton");
  Run(0.2f);
  EXPECT_FALSE(car.engineRunning);
  ASSERT_TRUE(Shown("ActivitiesUI/FuelPanel/AfterTurnOffCar"));

  // "10,000" on the panel; one short of it is not enough.
  game::DATA::SetInt(game::SavedKeys::kBank, 9999);
  const float tank = car.fuelTank;
  Tap("ActivitiesUI/FuelPanel/AfterTurnOffCar/NazelButton");
  EXPECT_TRUE(Shown("ActivitiesUI/MoneyNotice/NotEnoughMoney"));
  EXPECT_EQ(Bank(), 9999);
  EXPECT_NEAR(car.fuelTank, tank, 0.01f);
  EXPECT_TRUE(Shown(kPanel));

  game::DATA::SetInt(game::SavedKeys::kBank, 10000);
  Tap("ActivitiesUI/FuelPanel/AfterTurnOffCar/NazelButton");
  Run(0.2f);
  EXPECT_EQ(Bank(), 0);
  EXPECT_NEAR(car.fuelTank, car.fuelTankCapacity, 0.01f) << "filled to the tank's own size";
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_TRUE(car.canControl) << "the station gives back the control it took";
  Run(1);
  EXPECT_FALSE(Shown(kPanel)) << "not again until the car comes back";
}

TEST_F(FuelStationTest, ClosingThePanelOrLeavingGivesControlBackAndAParkedCarElsewhereIsLeftAlone) {
  ASSERT_TRUE(Enter());
  game::Dravik_CarControllerV3& car = *Car();
  DriveInAndStop();
  ASSERT_TRUE(Shown(kPanel));
  Tap("ActivitiesUI/FuelPanel/ClosePanel");
  Run(0.2f);
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_TRUE(car.canControl);
  // A car taken out of the zone while the panel is up gets its control back.
  DriveInAndStop();
  ASSERT_TRUE(Shown(kPanel));
  Place(car, car.transform().Position() + Vec3(0, 0, -60), 0);
  Run(0.5f);
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_TRUE(car.canControl);
  // Control taken elsewhere (a pause, a repair) is not the station's to give back.
  car.canControl = false;
  Run(1);
  EXPECT_FALSE(car.canControl);
}

TEST_F(FuelStationTest, ADryTankStopsTheCarAndTheGaugeShowsIt) {
  ASSERT_TRUE(Enter());
  game::Dravik_CarControllerV3& car = *Car();
  Run(0.5f);
  EXPECT_EQ(At("ActivitiesUI/FuelGauge/Label")->GetComponent<engine::Text>()->text(), "FUEL 100%");
  car.fuelTank = 0.02f;
  Key(KeyCode::W, true);
  float top = 0;
  for (int i = 0; i < 60 * 12; ++i) {
    Run(kFrame);
    top = std::max(top, car.speed);
  }
  EXPECT_FLOAT_EQ(car.fuelTank, 0);
  EXPECT_FALSE(car.engineRunning);
  EXPECT_LT(car.speed, 3) << "rolled to a stop with the gas held";
  EXPECT_LT(top, 60);
  EXPECT_EQ(At("ActivitiesUI/FuelGauge/Label")->GetComponent<engine::Text>()->text(), "FUEL 0%");
  Key(KeyCode::W, false);
}

}  // namespace
