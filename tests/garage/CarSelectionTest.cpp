/*
 * Drives the garage's car selection through its buttons and checks what is shown against what is
 * saved. Each test opens the garage afresh, then steps, picks from the list or buys, and compares
 * the selection object, the panels and the saved values. Shown and selected are separate things
 * throughout: an unowned car can be on display while "CAR_Selected" keeps the last owned one.
 * Changes made by direct calls are given a frame where the panels are read next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/shops/ConfirmPurchaseItem.h"
#include "shell/save/DATA.h"
#include "tests/garage/GarageRun.h"

namespace game {
namespace {

constexpr int kCars = 25;
constexpr int kFirstUnowned = 6;  // the first run owns cars 0 to 5

class CarSelectionTest : public GarageRun {
 protected:
  void SetUp() override { OpenGarage(); }
  static std::string TextOf(const std::string& path) {
    engine::GameObject* object = Ui(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Each car has a spawned copy in the scene; this counts those switched on, which should be one
  // at a time.
  static int ActiveCopies() {
    int active = 0;
    for (int car = 0; car < Selection()->CarCount(); ++car) active += Selection()->SpawnedCar(car)->gameObject().ActiveSelf();
    return active;
  }
  // Goes through the confirmation dialog as a player does: the buy button only asks, and "yes"
  // makes the purchase.
  static void Buy() {
    ASSERT_TRUE(Tap("DownPanel/BuyVehicle"));
    ASSERT_TRUE(Shown("ConfirmPurchase/Dialog"));
    ASSERT_TRUE(Tap("ConfirmPurchase/Dialog/Box/Yes"));
  }
};

TEST_F(CarSelectionTest, AFirstRunShowsCarZeroAndNextWrapsThroughEveryCar) {
  CarSelectionV3* selection = Selection();
  ASSERT_EQ(selection->CarCount(), kCars);
  EXPECT_EQ(selection->selectedIndex(), 0);
  EXPECT_TRUE(CarSelectionV3::Owned(0));
  EXPECT_TRUE(Shown("DownPanel/StartButton"));
  EXPECT_FALSE(Shown("DownPanel/BuyVehicle"));
  // 25 steps from car 0 visit cars 1 to 24 and then car 0 again, because 25 % 25 is 0.
  for (int step = 1; step <= kCars; ++step) {
    ASSERT_TRUE(Tap("DownPanel/NextCar"));
    const int car = step % kCars;
    ASSERT_EQ(selection->selectedIndex(), car);
    EXPECT_EQ(ActiveCopies(), 1);
    EXPECT_TRUE(selection->ShownCar()->gameObject().ActiveSelf());
    EXPECT_EQ(TextOf("CarInfo/CompanyName"), selection->CarNames[static_cast<size_t>(car)]);
    EXPECT_EQ(TextOf("CarInfo/SpeedKm").find(" Km") != std::string::npos, true);
    const bool owned = car < kFirstUnowned;
    EXPECT_EQ(Shown("DownPanel/BuyVehicle"), !owned) << car;
    EXPECT_EQ(Shown("DownPanel/StartButton"), owned) << car;
    // The selection follows the owned cars only.
    EXPECT_EQ(DATA::GetInt("CAR_Selected"), owned ? car : kFirstUnowned - 1) << car;
    if (!owned) {
      EXPECT_EQ(TextOf("DownPanel/BuyVehicle/CarPrice"), selection->CarPrices[static_cast<size_t>(car)]);
    }
  }
  // The loop ended on car 0, so one step back must wrap to car 24.
  ASSERT_TRUE(Tap("DownPanel/PrevCar"));
  EXPECT_EQ(selection->selectedIndex(), kCars - 1);
}

TEST_F(CarSelectionTest, OptionTabsAreDimmedForTheCarsWithoutThatPart) {
  struct Case {
    int car;
    bool spoiler, exhaust, roofSwitch;
  };
  // The cases mix the three parts, so no expectation can pass by following another. Car 13, for
  // example, has the roof switch and an exhaust but no spoiler.
  for (const Case& c : {Case{0, true, true, false}, {13, false, true, true}, {21, false, true, false},
                        {23, true, false, false}, {24, false, true, false}}) {
    Selection()->SelectCarFromList(c.car);
    rt().RunFrames(1);
    // The Roof tab depends on the spoiler too, so these three are enabled or dimmed together.
    for (const char* tab : {"Spoiler", "SpoilerColor", "Roof"}) {
      auto* button = Ui(std::string("CustomizationPanel/CustomizeButtons/") + tab)->GetComponent<engine::Button>();
      EXPECT_EQ(button->interactable(), c.spoiler) << c.car << " " << tab;
    }
    EXPECT_EQ(Ui("CustomizationPanel/CustomizeButtons/Egzoz")->GetComponent<engine::Button>()->interactable(), c.exhaust)
        << c.car;
    EXPECT_EQ(Shown("OnOrOffTaq"), c.roofSwitch) << c.car;
  }
}

TEST_F(CarSelectionTest, BuyingChargesTheCarAskedAboutOnceAndOnlyWithEnoughMoney) {
  CarSelectionV3* selection = Selection();
  selection->SelectCarFromList(kFirstUnowned);
  rt().RunFrames(1);
  const int price = 25000;
  // Ties the number used for the bank to the price text the car really carries; if the price
  // changes, the test stops here.
  ASSERT_EQ(selection->CarPrices[kFirstUnowned], "25,000");
  // One short of the price: the purchase must be refused with the money untouched and the notice
  // shown.
  DATA::SetInt("Bank", price - 1);
  Buy();
  EXPECT_TRUE(Shown("NotEnough/NotEnoughMoney"));
  EXPECT_EQ(DATA::GetInt("Bank"), price - 1);
  EXPECT_FALSE(CarSelectionV3::Owned(kFirstUnowned));
  rt().RunSeconds(1.1f);
  EXPECT_FALSE(Shown("NotEnough/NotEnoughMoney")) << "the notice goes after a second";

  DATA::SetInt("Bank", price);
  // The question is asked about this car; stepping on before "yes" does not change what is bought.
  ASSERT_TRUE(Tap("DownPanel/BuyVehicle"));
  selection->SelectCarFromList(kFirstUnowned + 1);
  ASSERT_TRUE(Tap("ConfirmPurchase/Dialog/Box/Yes"));
  // The bank held exactly the price, so equal money is enough and the balance ends at 0. Car 6 is
  // charged and owned although car 7 was on display when "yes" was tapped.
  EXPECT_EQ(DATA::GetInt("Bank"), 0);
  EXPECT_TRUE(CarSelectionV3::Owned(kFirstUnowned));
  EXPECT_FALSE(CarSelectionV3::Owned(kFirstUnowned + 1));

  // An owned car is never paid for again.
  DATA::SetInt("Bank", 100000);
  // Called directly, since an owned car shows no buy button to tap.
  selection->BuyShownCar(kFirstUnowned);
  EXPECT_EQ(DATA::GetInt("Bank"), 100000);
}

TEST_F(CarSelectionTest, ASavedSelectionThatIsNoCarShowsCarZero) {
  // One index just past the last car and one below zero, to cover both ends of the range.
  for (const int saved : {kCars, -3}) {
    DATA::SetInt("CAR_Selected", saved);
    // The garage is loaded again because the saved selection is taken up as the scene starts, and
    // the fixture has already opened it once.
    ASSERT_TRUE(rt().Scenes().LoadScene("Garage"));
    rt().RunFrames(2);
    ASSERT_NE(Selection(), nullptr);
    EXPECT_EQ(Selection()->selectedIndex(), 0) << saved;
    // The bad value is also replaced in the save, not only passed over on screen.
    EXPECT_EQ(DATA::GetInt("CAR_Selected"), 0);
  }
}

TEST_F(CarSelectionTest, ClosingTheListReturnsToTheSelectedCarOnTheFloor) {
  ASSERT_TRUE(Tap("CarShop"));
  ASSERT_TRUE(Shown("CarBuyHandlingPanel"));
  EXPECT_FALSE(Shown("DownPanel"));
  rt().RunSeconds(0.4f);
  ASSERT_TRUE(Tap("CarBuyHandlingPanel/CarList/CarListContiner/Car" + std::to_string(kFirstUnowned + 2)));
  // Car 8 is not owned, so the list may show it but it does not become the saved selection.
  EXPECT_EQ(Selection()->selectedIndex(), kFirstUnowned + 2);
  ASSERT_TRUE(Tap("CarBuyHandlingPanel/BackToMainMenu"));
  // Leaving the list drops the previewed car and returns to the saved one, car 0, which must stand
  // at floor height again.
  EXPECT_EQ(Selection()->selectedIndex(), 0);
  EXPECT_NEAR(Selection()->ShownCar()->transform().Position().y, 0, 0.05f);
  EXPECT_TRUE(Shown("DownPanel"));
}

}  // namespace
}  // namespace game
