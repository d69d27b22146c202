#include <gtest/gtest.h>

#include <string>

#include "engine/render/Projector.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/shops/HeadLightTimerPurchase.h"
#include "shell/save/DATA.h"
#include "tests/garage/GarageRun.h"

namespace game {
namespace {

constexpr const char* kTimerBar = "CustomizationPanel/Pages/HeadLightTimerPanel/Bar/";

class SpecialPagesTest : public GarageRun {
 protected:
  void SetUp() override {
    OpenGarage();
    ASSERT_TRUE(Tap("DownPanel/CustomizeVehicle"));
    Settle();
  }
  static Customizeation_V3& ShownLook() { return *Selection()->ShownCar()->GetComponent<Customizeation_V3>(); }
  static std::string SwitchLabel() {
    return Ui(std::string(kTimerBar) + "OnOrOffTimer/Label")->GetComponent<engine::Text>()->text();
  }
  // Counts the flashes of the shown car over `seconds`: each one paints a new colour.
  static int Flashes(float seconds, int* swaps = nullptr) {
    Customizeation_V3& look = ShownLook();
    auto colour = [&look] { return look.HeadLight1->material ? look.HeadLight1->material->color() : engine::Color{}; };
    engine::Color last = colour();
    bool oneOn = look.HeadLight1->gameObject().ActiveSelf();
    int flashes = 0;
    for (float t = 0; t < seconds; t += 1.f / 60) {
      rt().RunFrames(1);
      if (!(colour() == last)) ++flashes;
      last = colour();
      if (swaps && look.HeadLight1->gameObject().ActiveSelf() != oneOn) ++*swaps;
      oneOn = look.HeadLight1->gameObject().ActiveSelf();
    }
    return flashes;
  }
};

TEST_F(SpecialPagesTest, OpeningTheSmokePageInstallsTheSmokeGenerator) {
  EXPECT_FALSE(DATA::GetBool("CAR_0_InstallDoodzaParticle0"));
  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/InstallDoodza"));
  EXPECT_TRUE(DATA::GetBool("CAR_0_InstallDoodzaParticle0"));
  EXPECT_TRUE(Shown("CustomizationPanel/Pages/InstallDoodzaPanel/Bar/TextInstalled"));
  EXPECT_FALSE(Shown("CustomizationPanel/Pages/InstallDoodzaPanel/Bar/Buy"));
}

// The switch reads off for a car never switched on; a press turns it on and stores it.
// The preview never flashes faster than the city's floor, even at a period of 0; with a
// period of 0.5 s and alternate on, the two projectors swap at each flash.
TEST_F(SpecialPagesTest, TheFlasherPageSwitchesStoresAndPreviewsAtItsPeriod) {
  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/HeadLightTimer"));
  EXPECT_TRUE(DATA::GetBool("CAR_0_HeadLightTimer0")) << "opening installs it";
  EXPECT_EQ(SwitchLabel(), HeadLightTimerPurchase::kOffLabel);
  ASSERT_TRUE(Tap(std::string(kTimerBar) + "OnOrOffTimer"));
  EXPECT_EQ(SwitchLabel(), HeadLightTimerPurchase::kOnLabel);
  EXPECT_EQ(DATA::GetInt("CAR_0_HeadLightTimerActive0"), 1);

  const int fast = Flashes(1);
  EXPECT_GE(fast, 8);
  EXPECT_LE(fast, 10) << "a period of 0 still flashes only every 0.1 s";

  engine::UiTestDriver driver(rt());
  ASSERT_TRUE(driver.DragSlider("GarageUI/" + std::string(kTimerBar) + "TimerSlider", 0.25f));
  ASSERT_TRUE(Tap(std::string(kTimerBar) + "OkTimer"));
  EXPECT_NEAR(DATA::GetFloat("CAR_0_HeadLightTimerDuration"), 0.5f, 0.02f);
  ASSERT_TRUE(Tap(std::string(kTimerBar) + "Flasher"));
  EXPECT_TRUE(DATA::GetBool("CAR_0_HeadLightFlasher0"));
  int swaps = 0;
  const int slow = Flashes(2.05f, &swaps);
  EXPECT_GE(slow, 3);
  EXPECT_LE(slow, 4);
  EXPECT_EQ(swaps, slow) << "each flash swaps the projectors";
}

}  // namespace
}  // namespace game
