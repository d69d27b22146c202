/*
 * Walks through the customising screen by tapping its buttons, and reads the results from the
 * visible panels and from the save data. Each test starts on the row of tabs, reached from the
 * garage by the fixture. Taps and camera moves are separated by Settle, since some buttons appear
 * only after the camera has arrived. Everything stored belongs to car 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/camera/CameraSwitch.h"
#include "garage/shops/PartPurchase.h"
#include "garage/shops/TuningHandler.h"
#include "shell/save/DATA.h"
#include "tests/garage/GarageRun.h"

namespace game {
namespace {

class TuningScreenTest : public GarageRun {
 protected:
  void SetUp() override {
    OpenGarage();
    ASSERT_TRUE(Tap("DownPanel/CustomizeVehicle"));
    Settle();
    ASSERT_TRUE(Shown("CustomizationPanel/CustomizeButtons"));
  }
  // The bare key holds the number of the chosen variant. With a variant number appended, as in key
  // + "2", it is the flag that this variant is owned.
  static std::string Key(std::string_view suffix) { return "CAR_0" + std::string(suffix); }
  static std::string Label(const std::string& tab) {
    engine::GameObject* index = Ui("CustomizationPanel/Pages/" + tab + "Panel/Bar/IndexState");
    return index ? index->GetComponent<engine::Text>()->text() : "<none>";
  }
};

// Every tab opens its own page and only it; back-to-tabs returns to the row. The seat
// tabs keep back-to-tabs away while the camera moves in.
TEST_F(TuningScreenTest, EachOfTheTabsOpensItsPageAndBackReturnsToTheRow) {
  const auto tabs = TuningHandler::Tabs();
  // The loops below index this table up to kTabCount, so its size is checked first and fatally.
  ASSERT_EQ(tabs.size(), 28u);
  for (int tab = 0; tab < TuningHandler::kTabCount; ++tab) {
    const std::string name(tabs[static_cast<size_t>(tab)].tab);
    SCOPED_TRACE(name);
    if (name == TuningHandler::kDecalColorTab) continue;  // gated below
    ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/" + name));
    EXPECT_TRUE(Shown("CustomizationPanel/Pages/" + name + "Panel"));
    EXPECT_FALSE(Shown("CustomizationPanel/CustomizeButtons"));
    EXPECT_FALSE(Shown("CustomizationPanel/BackToGarage"));
    // Only Interior tabs withhold the back button at first, so for them Settle has to come before
    // the tap on it.
    const bool seat = tabs[static_cast<size_t>(tab)].kind == TabKind::Interior;
    EXPECT_EQ(Shown("CustomizationPanel/BackToButtons"), !seat);
    if (seat) Settle();
    ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
    // All pages are checked, not just the one left, so a page opened by mistake is found too.
    for (int other = 0; other < TuningHandler::kTabCount; ++other)
      EXPECT_FALSE(Shown("CustomizationPanel/Pages/" + std::string(tabs[static_cast<size_t>(other)].tab) + "Panel"));
    // After a seat tab the row may come back late, so it is required at once only of the other
    // tabs. After Settle it is required of all of them.
    EXPECT_TRUE(Shown("CustomizationPanel/CustomizeButtons") || seat);
    Settle();
    EXPECT_TRUE(Shown("CustomizationPanel/CustomizeButtons"));
    EXPECT_TRUE(Shown("CustomizationPanel/BackToGarage"));
  }
}

TEST_F(TuningScreenTest, TheDecalColourTabWorksOnlyWithADecalInstalled) {
  // The pointer is fetched once and read again at the end, so the same button has to change in
  // place when the decal goes on.
  auto* decalColour = Ui("CustomizationPanel/CustomizeButtons/DecalColor")->GetComponent<engine::Button>();
  EXPECT_FALSE(decalColour->interactable());
  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/Decal"));
  // One step to the next variant is enough, because stepping to a decal installs it with no
  // separate purchase.
  ASSERT_TRUE(Tap("CustomizationPanel/Pages/DecalPanel/Bar/Next"));
  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  EXPECT_TRUE(decalColour->interactable());
}

// Each part page steps over its variants with wrap-around, and every step is installed:
// the shown variant is owned and stored, so the last one shown is the car's.
TEST_F(TuningScreenTest, PartPagesWrapAndInstallEveryVariantTheyShow) {
  struct Page {
    const char* tab;
    PartPage part;
  };
  for (const Page& p : {Page{"Ring", PartPage::RingPurchase}, {"Spoiler", PartPage::SpoilerPurchase},
                        {"Hood", PartPage::HoodPurchase}, {"Roof", PartPage::RoofPurchase},
                        {"Egzoz", PartPage::EgzozPurchase}, {"BokselBand", PartPage::BokselBandPurchase},
                        {"Decal", PartPage::DecalPurchase}, {"BehindWindow", PartPage::BehindWindowPurchase},
                        {"EmojiDashboard", PartPage::EmojiPurchase}, {"AvizAyneh", PartPage::AvizAynehPurchase},
                        {"FarmoonCover", PartPage::FarmoonCoverPurchase}, {"GhabPelak", PartPage::GhabPelakPurchase},
                        {"PolicyLight", PartPage::PolicyLightPurchase}, {"PolicySiren", PartPage::PolicySirenPurchase},
                        {"Horn", PartPage::HornPurchase}}) {
    SCOPED_TRACE(p.tab);
    // The enum value is used as the index, so the rows of PartPages() have to stay in the order of
    // PartPage.
    const PartPageRow& row = PartPages()[static_cast<size_t>(p.part)];
    const std::string key = Key(row.suffix);
    const std::string bar = "CustomizationPanel/Pages/" + std::string(p.tab) + "Panel/Bar/";
    // The plate frame page is the one page here without an index label.
    const bool labelled = p.part != PartPage::GhabPelakPurchase;
    ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/" + std::string(p.tab)));
    if (row.page == PartPage::FarmoonCoverPurchase || row.page == PartPage::EmojiPurchase ||
        row.page == PartPage::AvizAynehPurchase)
      Settle();
    EXPECT_TRUE(DATA::GetBool(key + "0")) << "a first visit owns variant 0";
    EXPECT_EQ(DATA::GetInt(key), 0);
    EXPECT_EQ(Label(p.tab), labelled ? "1" : "<none>");
    EXPECT_FALSE(Shown(bar + "Buy"));
    // Stepping back from 0 tests the wrap at the low end. On a page with five variants it would
    // store 4, and the next step forward wraps to 0 again.
    ASSERT_TRUE(Tap(bar + "Prev"));
    EXPECT_EQ(DATA::GetInt(key), row.variants - 1) << "previous from the first is the last";
    EXPECT_TRUE(DATA::GetBool(key + std::to_string(row.variants - 1)));
    ASSERT_TRUE(Tap(bar + "Next"));
    EXPECT_EQ(DATA::GetInt(key), 0) << "next from the last is the first";
    ASSERT_TRUE(Tap(bar + "Next"));
    ASSERT_TRUE(Tap(bar + "Next"));
    // Two steps from 0 store 2, so every page listed needs at least three variants. The label
    // counts from one and shows "3" for it.
    EXPECT_EQ(DATA::GetInt(key), 2);
    for (int owned : {0, 1, 2}) EXPECT_TRUE(DATA::GetBool(key + std::to_string(owned)));
    EXPECT_EQ(Label(p.tab), labelled ? "3" : "<none>");
    ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
    Settle();
  }
}

// The test reads the stored number, not the plates themselves: 1 after the first press and 0 after
// the second.
TEST_F(TuningScreenTest, ThePlateSwitchPressedTwiceRestoresThePlates) {
  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/GhabPelak"));
  const std::string key = Key(DATA::Option_ActivePelak);
  ASSERT_TRUE(Tap("CustomizationPanel/Pages/GhabPelakPanel/Bar/PlatesOnOff"));
  EXPECT_EQ(DATA::GetInt(key), 1);
  ASSERT_TRUE(Tap("CustomizationPanel/Pages/GhabPelakPanel/Bar/PlatesOnOff"));
  EXPECT_EQ(DATA::GetInt(key), 0);
}

TEST_F(TuningScreenTest, DoneGlidesBackToTheGarageWithItsButtons) {
  ASSERT_TRUE(Tap("CustomizationPanel/BackToGarage"));
  Settle();
  EXPECT_FALSE(Shown("CustomizationPanel"));
  EXPECT_TRUE(Shown("DownPanel/StartButton"));
  // The camera records the view both in its state and in a separate flag, and leaving has to reset
  // the two together.
  auto* camera = engine::FindObjectOfType<CameraSwitch>();
  EXPECT_EQ(camera->State(), CameraState::Garage);
  EXPECT_FALSE(camera->isCustomizeation);
}

}  // namespace
}  // namespace game
