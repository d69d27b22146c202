// The pause panel of a real map reached from the garage as a player reaches it: the
// controls card shows at the first pause and hides, and the settings screen opens over the
// panel, takes a choice and closes back to it. The garage's own on/off switches start on
// and write their preference.
#include <gtest/gtest.h>

#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "shell/settings/Settings.h"
#include "shell/ui/HtmlColor.h"
#include "shell/ui/SwitchColors.h"
#include "tests/shell/GarageTest.h"

namespace game {
namespace {

class MapPauseMenuTest : public GarageTest {
 protected:
  static bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  static engine::Color ColourAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr ? object->GetComponent<engine::Image>()->color : engine::Color{};
  }
};

TEST_F(MapPauseMenuTest, SettingsOpenFromThePausePanelAndTakeAChoice) {
  OpenGarage();
  ASSERT_TRUE(ui.Tap("GarageUI/DownPanel/StartButton"));
  RunUntilScene("City_v2");
  rt().RunSeconds(3.f, 1.f / 60.f);  // the cover lifts once the map has settled

  ASSERT_TRUE(ui.Tap("MapUI/PauseButton"));
  const std::string panel = "MapUI/StopGamePanel";
  ASSERT_TRUE(Shown(panel));
  EXPECT_TRUE(Shown(panel + "/Controls/InfoPanel")) << "the controls card shows at the first pause";
  EXPECT_FALSE(Shown(panel + "/Controls/InfoButton"));
  ASSERT_TRUE(ui.Tap(panel + "/Controls/InfoPanel/HideButton"));
  EXPECT_FALSE(Shown(panel + "/Controls/InfoPanel"));
  EXPECT_TRUE(Shown(panel + "/Controls/InfoButton"));

  ASSERT_TRUE(ui.Tap(panel + "/SettingsButton"));
  const std::string window = "SettingsScreen/Screen/Window";
  ASSERT_TRUE(Shown(window));
  ASSERT_TRUE(ui.Tap(window + "/DamageSystem"));
  ASSERT_TRUE(ui.Tap(window + "/DamageSystemPanel/HighPower"));
  EXPECT_EQ(DATA::GetInt(SavedKeys::kDamagePower), 2);
  EXPECT_EQ(ColourAt(window + "/DamageSystemPanel/HighPower"), *ParseHtmlColor(Settings::Setting_Selected));
  EXPECT_EQ(ColourAt(window + "/DamageSystemPanel/LowPower"), *ParseHtmlColor(Settings::Setting_Normal));

  ASSERT_TRUE(ui.Tap(window + "/CloseButton"));
  EXPECT_FALSE(Shown("SettingsScreen/Screen"));
  EXPECT_TRUE(Shown(panel)) << "closing the settings returns to the pause panel";
}

TEST_F(MapPauseMenuTest, GarageSwitchesStartOnAndWriteTheirPreference) {
  OpenGarage();
  for (const auto& [row, key] : {std::pair{"Traffic", PlainKeys::kActiveTraffic}, {"Wanted", PlainKeys::kActiveWanted}}) {
    SCOPED_TRACE(row);
    const std::string path = std::string("GarageUI/SystemSwitches/") + row;
    EXPECT_EQ(ColourAt(path + "/ON"), SwitchColors::kActive);
    EXPECT_EQ(ColourAt(path + "/OFF"), SwitchColors::kInactive);
    ASSERT_TRUE(ui.Tap(path + "/OFF"));
    EXPECT_EQ(store().GetInt(key), 1);
    EXPECT_EQ(ColourAt(path + "/OFF"), SwitchColors::kActive);
  }
}

}  // namespace
}  // namespace game
