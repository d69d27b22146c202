#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/render/Projector.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/shops/HeadLightTimerPurchase.h"
#include "garage/gadgets/Horn.h"
#include "garage/shops/PartPurchase.h"
#include "vehicle/lights/PolicyLight.h"
#include "shell/flow/FirstInitCity.h"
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


PartPurchase* PageOf(PartPage part) {
  for (PartPurchase* page : engine::FindObjectsOfType<PartPurchase>())
    if (page->part == part) return page;
  return nullptr;
}

// The horn page's listen button plays the chosen horn's clip on the page's own source; the
// siren page shows its "no siren" label on variant 0 only, and a step stops its preview.
TEST_F(SpecialPagesTest, TheListenButtonsPlayTheChosenClipAndASirenStepStopsIt) {
  PartPurchase* horn = PageOf(PartPage::HornPurchase);
  PartPurchase* siren = PageOf(PartPage::PolicySirenPurchase);
  ASSERT_NE(horn, nullptr);
  ASSERT_NE(siren, nullptr);
  ASSERT_EQ(horn->Horns.size(), 17u);
  ASSERT_EQ(siren->Horns.size(), 8u);

  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/Horn"));
  const std::string hornBar = "CustomizationPanel/Pages/HornPanel/Bar/";
  for (int step = 0; step < 4; ++step) ASSERT_TRUE(Tap(hornBar + "Next"));
  EXPECT_EQ(DATA::GetInt("CAR_0_Horn"), 4);
  ASSERT_TRUE(Tap(hornBar + "PlayHorn"));
  auto* hornSource = horn->GetComponent<engine::AudioSource>();
  ASSERT_NE(hornSource, nullptr);
  ASSERT_TRUE(hornSource->clip());
  EXPECT_EQ(hornSource->clip()->Name(), "horn_4");
  EXPECT_TRUE(hornSource->IsPlaying());
  ASSERT_TRUE(Tap(hornBar + "Next"));
  EXPECT_TRUE(hornSource->IsPlaying()) << "a horn step lets the preview finish";
  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));

  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/PolicySiren"));
  const std::string sirenBar = "CustomizationPanel/Pages/PolicySirenPanel/Bar/";
  EXPECT_TRUE(Shown(sirenBar + "SilentText"));
  ASSERT_TRUE(Tap(sirenBar + "PlayHorn"));
  auto* sirenSource = siren->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(sirenSource->clip());
  EXPECT_EQ(sirenSource->clip()->Name(), "siren_0");
  EXPECT_TRUE(sirenSource->IsPlaying());
  ASSERT_TRUE(Tap(sirenBar + "Next"));
  EXPECT_FALSE(Shown(sirenBar + "SilentText"));
  EXPECT_FALSE(sirenSource->IsPlaying()) << "a siren step stops the preview";
  EXPECT_EQ(DATA::GetInt("CAR_0_PolicySirenEffect"), 1);
}

// The horn chosen on the horn page is the one the city's horn button sounds.
TEST_F(SpecialPagesTest, AHornChosenInTheGarageSoundsOnTheCityHud) {
  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/Horn"));
  for (int step = 0; step < 6; ++step) ASSERT_TRUE(Tap("CustomizationPanel/Pages/HornPanel/Bar/Next"));
  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  ASSERT_TRUE(Tap("CustomizationPanel/BackToGarage"));
  Settle();
  ASSERT_TRUE(Tap("DownPanel/StartButton"));
  ASSERT_TRUE(RunUntilScene("City_v2"));
  rt().RunSeconds(FirstInitCity::kCoverSeconds + 1);
  auto* horn = engine::FindObjectOfType<Horn>();
  ASSERT_NE(horn, nullptr);
  EXPECT_EQ(horn->hornIndex, 6);
  ASSERT_TRUE(engine::UiTestDriver(rt()).Tap(horn->gameObject().Name()));
  auto* source = horn->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->Name(), "horn_6");
  EXPECT_TRUE(source->IsPlaying());
}

// Variant 5 of the light bar shows bars 1 to 3 together, each blinking; going back to the
// tabs switches every bar off, shown or not.
TEST_F(SpecialPagesTest, TheLightBarPageLightsTheChosenBarsUntilBack) {
  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/PolicyLight"));
  ASSERT_TRUE(Tap("CustomizationPanel/Pages/PolicyLightPanel/Bar/Prev"));
  EXPECT_EQ(DATA::GetInt("CAR_0_PolicyLightBar"), 5);
  Customizeation_V3& look = ShownLook();
  const auto& bars = look.PolicyLightList();
  ASSERT_GE(bars.size(), 5u);
  auto light = [&look](int bar) { return look.PolicyChild(bar)->GetComponentInChildren<PolicyLight>(true); };
  for (int bar = 1; bar <= 4; ++bar) {
    SCOPED_TRACE(bar);
    EXPECT_EQ(bars[static_cast<size_t>(bar)]->ActiveSelf(), bar <= 3);
    ASSERT_NE(light(bar), nullptr);
    EXPECT_EQ(light(bar)->IsActive, bar <= 3);
  }
  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  for (int bar = 1; bar <= 4; ++bar) EXPECT_FALSE(light(bar)->IsActive) << bar;
}

}  // namespace
}  // namespace game
