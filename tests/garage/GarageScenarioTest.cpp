#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "garage/customization/Customizeation_V3.h"
#include "shell/ui/EffectSounds.h"
#include "shell/save/DATA.h"
#include "tests/garage/GarageRun.h"

namespace game {
namespace {

constexpr int kBought = 6;  // the first car a first run does not own, at "25,000"
constexpr int kRim = 3;
constexpr int kSpoiler = 2;

class GarageScenarioTest : public GarageRun {
 protected:
  // Opens a tab of the customisation screen, presses its page's next button `steps`
  // times and goes back to the tabs.
  static void StepPart(const std::string& tab, int steps) {
    ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/" + tab)) << tab;
    const std::string page = "CustomizationPanel/Pages/" + tab + "Panel/Bar/";
    for (int step = 0; step < steps; ++step) ASSERT_TRUE(Tap(page + "Next")) << tab;
    ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  }
  static bool Wears(const Customizeation_V3& look, int rim, int spoiler) {
    auto& l = const_cast<Customizeation_V3&>(look);
    const auto& rims = l.RingList(0);
    const auto& spoilers = l.SpoilerList();
    return static_cast<size_t>(rim) < rims.size() && rims[static_cast<size_t>(rim)]->ActiveSelf() &&
           static_cast<size_t>(spoiler) < spoilers.size() && spoilers[static_cast<size_t>(spoiler)]->ActiveSelf();
  }
};

// From a first run: buy a car, dress it with a rim and a spoiler on their pages, drive it
// out into the city, and find it as it was left on the next start.
TEST_F(GarageScenarioTest, ACarBoughtAndDressedInTheGarageDrivesOutAsItWasBuilt) {
  OpenGarage();
  CarSelectionV3* selection = Selection();
  EXPECT_EQ(selection->selectedIndex(), 0);
  const int bank = DATA::GetInt("Bank");
  while (selection->selectedIndex() != kBought) ASSERT_TRUE(Tap("DownPanel/NextCar"));
  ASSERT_TRUE(Shown("DownPanel/BuyVehicle"));

  DATA::SetInt("Bank", bank + 25000);
  ASSERT_TRUE(Tap("DownPanel/BuyVehicle"));
  ASSERT_TRUE(Tap("ConfirmPurchase/Dialog/Box/Yes"));
  EXPECT_EQ(DATA::GetInt("Bank"), bank);
  EXPECT_EQ(DATA::GetInt("CAR_Selected"), kBought);
  ASSERT_TRUE(Shown("DownPanel/CustomizeVehicle"));
  auto* sounds = engine::FindObjectOfType<EffectSounds>();
  ASSERT_NE(sounds, nullptr);
  auto* source = sounds->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->Name(), "new_car");
  EXPECT_TRUE(source->IsPlaying()) << "the purchase sounds";

  ASSERT_TRUE(Tap("DownPanel/CustomizeVehicle"));
  Settle();
  ASSERT_TRUE(Shown("CustomizationPanel/CustomizeButtons"));
  StepPart("Ring", kRim);
  StepPart("Spoiler", kSpoiler);
  auto* look = selection->ShownCar()->GetComponent<Customizeation_V3>();
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(Wears(*look, kRim, kSpoiler)) << "back to the tabs keeps what was installed";
  ASSERT_TRUE(Tap("CustomizationPanel/BackToGarage"));
  Settle();
  engine::GameObject* cityCar = StartCityCar();
  ASSERT_NE(cityCar, nullptr);
  auto* cityLook = cityCar->GetComponent<Customizeation_V3>();
  ASSERT_NE(cityLook, nullptr);
  EXPECT_EQ(cityLook->appliedCar, kBought);
  EXPECT_TRUE(Wears(*cityLook, kRim, kSpoiler)) << "the city's car looks as it was built";

  // The next start of the game.
  engine::RuntimeOptions options;
  options.headless = true;
  options.dataDir = dataDir().string();
  engine::Runtime secondRun(options);
  Install();
  OpenGarage();
  EXPECT_EQ(Selection()->selectedIndex(), kBought);
  rt().RunSeconds(1);
  EXPECT_TRUE(Wears(*Selection()->ShownCar()->GetComponent<Customizeation_V3>(), kRim, kSpoiler));
}

}  // namespace
}  // namespace game
