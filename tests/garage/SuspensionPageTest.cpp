/*
 * Drags the sliders of the suspension page in a running garage and measures the effect on the
 * wheel colliders of the shown car. One test undoes the preview with reset, the other buys it,
 * leaves the garage and measures the city car. Both rest on one rule: the suspension distance is
 * the built distance times the slider value over 0.5.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/UiTestDriver.h"
#include "garage/shops/SuspensionPurchase.h"
#include "shell/save/DATA.h"
#include "tests/garage/GarageRun.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"

namespace game {
namespace {

constexpr const char* kPanel = "GarageUI/CustomizationPanel/Pages/SuspensionPanel/Settings/";

class SuspensionPageTest : public GarageRun {
 protected:
  void SetUp() override {
    // A fatal failure in the helper returns only from the helper. The macro makes SetUp stop as
    // well, before the page is looked up.
    ASSERT_NO_FATAL_FAILURE(OpenCustomizationPage("Suspension"));
    page = engine::FindObjectOfType<SuspensionPurchase>();
    ASSERT_NE(page, nullptr);
  }
  static float FrontDistance(Dravik_CarControllerV3& car) {
    return car.FrontLeftWheelCollider->wheelCollider()->suspensionDistance;
  }
  static float RearDistance(Dravik_CarControllerV3& car) {
    return car.RearLeftWheelCollider->wheelCollider()->suspensionDistance;
  }
  // Drags a slider of the page to `value` of its range.
  static bool Set(const std::string& slider, float value) {
    engine::UiTestDriver driver(rt());
    auto* s = engine::GameObject::Find(std::string(kPanel) + slider)->GetComponent<engine::Slider>();
    // The driver takes a fraction of the track, not a value. On a range of 0.2 to 0.6, for
    // example, the value 0.3 is the fraction 0.25.
    return driver.DragSlider(std::string(kPanel) + slider, (value - s->minValue()) / (s->maxValue() - s->minValue()));
  }

  SuspensionPurchase* page = nullptr;
};

// The page opens on the car as built; the sliders show on the car at once; reset goes back
// without storing anything.
TEST_F(SuspensionPageTest, OpensAsBuiltPreviewsAndResetsWithoutStoring) {
  EXPECT_FLOAT_EQ(page->FrontSuspension->value(), 0.5f);
  EXPECT_FLOAT_EQ(page->RearSuspension->value(), 0.5f);
  EXPECT_FLOAT_EQ(page->FrontCamber->value(), 0);
  EXPECT_FLOAT_EQ(page->RearCamber->value(), 0);
  Dravik_CarControllerV3& car = *Selection()->ShownCar();
  // Measured before a slider moves, as the base for the comparisons below.
  const float built = FrontDistance(car);
  ASSERT_TRUE(Set("FrontSuspension", 0.25f));
  rt().RunFrames(1);
  // The slider is read back because the drag need not land on exactly 0.25. At 0.25 the distance
  // would be half the built one.
  EXPECT_NEAR(FrontDistance(car), built * page->FrontSuspension->value() / 0.5f, 1e-4f);
  EXPECT_LT(FrontDistance(car), built);

  ASSERT_TRUE(engine::UiTestDriver(rt()).Tap(std::string(kPanel) + "Reset"));
  EXPECT_FLOAT_EQ(page->FrontSuspension->value(), 0.5f);
  rt().RunFrames(1);
  EXPECT_NEAR(FrontDistance(car), built, 1e-4f);
  // The flag marks a stored change, so neither the preview nor the reset may set it.
  EXPECT_FALSE(DATA::GetBool("CAR_0_FrontSuspensionChanged"));
}

// A lowered suspension bought in the garage is the suspension of the car in the city, which
// rests lower by the distance taken off.
TEST_F(SuspensionPageTest, ALoweredSuspensionBoughtIsTheCarsInTheCity) {
  Dravik_CarControllerV3& garageCar = *Selection()->ShownCar();
  const float builtFront = FrontDistance(garageCar), builtRear = RearDistance(garageCar);
  ASSERT_TRUE(Set("FrontSuspension", 0.25f));
  ASSERT_TRUE(Set("RearSuspension", 0.25f));
  // Copied while the page is open, to compare with both the save and the city car.
  const float front = page->FrontSuspension->value(), rear = page->RearSuspension->value();
  ASSERT_TRUE(engine::UiTestDriver(rt()).Tap(std::string(kPanel) + "Buy"));
  ASSERT_TRUE(Tap("ConfirmPurchase/Dialog/Box/Yes"));
  EXPECT_TRUE(DATA::GetBool("CAR_0_FrontSuspensionChanged"));
  EXPECT_FLOAT_EQ(DATA::GetFloat("CAR_0_FrontSuspension"), front);
  EXPECT_FLOAT_EQ(DATA::GetFloat("CAR_0_RearSuspension"), rear);

  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  ASSERT_TRUE(Tap("CustomizationPanel/BackToGarage"));
  Settle();
  engine::GameObject* cityCar = StartCityCar();
  ASSERT_NE(cityCar, nullptr);
  auto& car = *cityCar->GetComponent<Dravik_CarControllerV3>();
  EXPECT_NEAR(FrontDistance(car), builtFront * front / 0.5f, 1e-4f);
  EXPECT_NEAR(RearDistance(car), builtRear * rear / 0.5f, 1e-4f);
}

}  // namespace
}  // namespace game
