// The parking levels: the saved level's car is created at its start, resting in its bay
// until the bar fills passes it and moves the save to the next level, the third obstacle
// touched or the time running out fails it, and retry plays the level again.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/world/CityRun.h"
#include "world/park/ParkManager.h"

namespace {

using engine::Vec3;

// Levels count from 0 in the save and in the scene's object names, but from 1 in the caption on
// screen.
class ParkingTest : public CityRun {
 protected:
  // Looked up anew on each call, so no pointer is kept across the next or retry button. It can be
  // null while a level is being set up, which is why the retry loop tests it before use.
  static game::ParkManager* Manager() { return engine::FindObjectOfType<game::ParkManager>(); }
  static std::string TextOf(const std::string& path) { return At(path)->GetComponent<engine::Text>()->text(); }
  // Pads the number to two digits as the scene's names have it: 1 gives "Level_01" and 10 gives
  // "Level_10".
  static std::string Level(int i) { return "World/Levels/Level_" + std::string(i < 10 ? "0" : "") + std::to_string(i); }
  static int Saved() { return game::DATA::GetInt(game::SavedKeys::kCurrentParkLevel); }
};

TEST_F(ParkingTest, RestingInTheBayPassesTheLevelAndTheNextOneFollows) {
  answerHint = false;
  ASSERT_TRUE(EnterFromStart("Parking"));
  game::Dravik_CarControllerV3& car = *Car();
  const Vec3 start = At(Level(0) + "/SpawnChild")->transform().Position();
  EXPECT_LT(engine::math::Distance(car.transform().Position(), start), 3) << "created at the level's start";
  EXPECT_TRUE(Shown(Level(0)));
  EXPECT_FALSE(Shown(Level(1)));
  EXPECT_EQ(TextOf("ParkUI/TopBar/Timer"), "01:01") << "60 s for the first level, shown from the next second";
  EXPECT_EQ(TextOf("ParkUI/TopBar/Touches"), "3");

  Tap("ParkUI/HelpBox/OkButton");
  EXPECT_FALSE(Shown("ParkUI/HelpBox"));
  Tap("ParkUI/StartButton");
  Run(1.9f);
  // The timer shows the whole seconds left plus one: 60 - 1.9 = 58.1 s are left, which reads as
  // 59. By the same rule a full 60 s reads 01:01 before the start.
  EXPECT_EQ(TextOf("ParkUI/TopBar/Timer"), "00:59");

  const engine::Transform& bay = At(Level(0) + "/ParkCollider")->transform();
  Place(car, {bay.Position().x, 0.4f, bay.Position().z}, bay.EulerAngles().y);
  // The bar comes up only once the car counts as resting, so it gets up to 3 s to settle after
  // being set down.
  for (int i = 0; i < 180 && !Shown("ParkUI/ParkingBar"); ++i) Run(kFrame);
  ASSERT_TRUE(Shown("ParkUI/ParkingBar")) << "at rest in the bay";
  // The two waits of 2.5 s lie on either side of the bar's 4 s: not yet full at 2.5 s, full by 5
  // s.
  Run(2.5f);
  EXPECT_FALSE(Shown("ParkUI/PrizePanel")) << "the bar takes about 4 s";
  Run(2.5f);
  ASSERT_TRUE(Shown("ParkUI/PrizePanel"));
  EXPECT_TRUE(Manager()->Won());
  EXPECT_EQ(Saved(), 1);
  const std::string frozen = TextOf("ParkUI/TopBar/Timer");
  Run(2);
  EXPECT_EQ(TextOf("ParkUI/TopBar/Timer"), frozen) << "the timer stopped";
  Manager()->CheckAcsident(3);
  EXPECT_FALSE(Shown("ParkUI/FailedPanel")) << "a won level is not lost afterwards";

  Tap("ParkUI/PrizePanel/NextButton");
  // World is looked for first, so the level is not asked about until the scene holding it is
  // there. The car is awaited too, and the loop gives up after 5 s.
  for (int i = 0; i < 300 && !(engine::GameObject::Find("World") && Shown(Level(1)) && Car()); ++i) Run(kFrame);
  ASSERT_TRUE(Shown(Level(1)));
  EXPECT_FALSE(Shown(Level(0)));
  Run(1);
  EXPECT_EQ(TextOf("ParkUI/TopBar/Caption"), "( 60 ﺯﺍ 2 ) ﻪﻠﺣﺮﻣ");
  EXPECT_FALSE(Shown("ParkUI/HelpBox")) << "the help box was acknowledged";
}

TEST_F(ParkingTest, TheThirdObstacleTouchedFailsAndRetryPlaysTheLevelAgain) {
  ASSERT_TRUE(EnterFromStart("Parking"));
  game::Dravik_CarControllerV3& car = *Car();
  const engine::Transform& cones = At(Level(0) + "/IntersectObj")->transform();
  ASSERT_GE(cones.ChildCount(), 2);
  // Into the first cone twice (counted once), then the second.
  for (int hit : {0, 0, 1}) {
    const Vec3 cone = cones.GetChild(hit)->Position();
    // At 4 m/s the car covers at most 2.4 m in the 0.6 s, less than the 3.5 m to the cone, so it
    // is the car's front that touches it and not its middle.
    Place(car, {cone.x, 0.4f, cone.z - 3.5f}, 0, {0, 0, 4});
    Run(0.6f);
    // Taking the car away ends the contact, so the second run at the first cone is a new touch and
    // still must not count.
    Place(car, {-60, 0.4f, -60}, 0);  // clear of every cone
    Run(0.3f);
  }
  // Three allowed, less one for the first cone however often it is hit, less one for the second,
  // leaves 1.
  EXPECT_EQ(Manager()->TouchesLeft(), 1);
  EXPECT_EQ(TextOf("ParkUI/TopBar/Touches"), "1");
  EXPECT_FALSE(Shown("ParkUI/FailedPanel"));
  Manager()->CheckAcsident(1);
  ASSERT_TRUE(Shown("ParkUI/FailedPanel"));
  EXPECT_EQ(TextOf("ParkUI/TopBar/Touches"), "0");
  // Resting in the bay no longer wins.
  const engine::Transform& bay = At(Level(0) + "/ParkCollider")->transform();
  Place(car, {bay.Position().x, 0.4f, bay.Position().z}, bay.EulerAngles().y);
  // Longer than the 4 s or so the bar needs, so a level that could still be won would show its
  // prize by now.
  Run(5);
  EXPECT_FALSE(Shown("ParkUI/PrizePanel"));

  Tap("ParkUI/FailedPanel/RetryButton");
  // Waiting for three touches left tells the new round from the failed one, whose manager stands
  // at 0. Without it the loop could end at once on the old round.
  for (int i = 0; i < 300 && !(Manager() && Manager()->TouchesLeft() == 3 && Car()); ++i) Run(kFrame);
  Run(1);
  EXPECT_TRUE(Shown(Level(0)));
  EXPECT_EQ(Saved(), 0);
  EXPECT_FALSE(Shown("ParkUI/FailedPanel"));
}

TEST_F(ParkingTest, RunningOutOfTimeFails) {
  // 59 is the last of the 60 levels, so there is no next one to go to and its button is off. The
  // save is written before the scene loads because the level is chosen from it on entering.
  game::DATA::SetInt(game::SavedKeys::kCurrentParkLevel, 59);
  ASSERT_TRUE(Enter("Parking"));
  EXPECT_EQ(TextOf("ParkUI/TopBar/Caption"), "( 60 ﺯﺍ 60 ) ﻪﻠﺣﺮﻣ");
  EXPECT_FALSE(At("ParkUI/PrizePanel/NextButton")->GetComponent<engine::Button>()->interactable());
  EXPECT_EQ(TextOf("ParkUI/TopBar/Timer"), "00:31");
  Run(5);
  EXPECT_EQ(TextOf("ParkUI/TopBar/Timer"), "00:31") << "nothing runs before START";
  Tap("ParkUI/StartButton");
  // 0.1 s of the 30 is left and reads as 00:01, so the level is not yet lost. The next 0.8 s
  // carries the clock past zero.
  Run(29.9f);
  EXPECT_EQ(TextOf("ParkUI/TopBar/Timer"), "00:01");
  EXPECT_FALSE(Shown("ParkUI/FailedPanel"));
  Run(0.8f);
  ASSERT_TRUE(Shown("ParkUI/FailedPanel"));
  EXPECT_EQ(TextOf("ParkUI/FailedPanel/Text"), game::ParkManager::kTimeOutText);
}

TEST_F(ParkingTest, ASavedLevelBeyondTheMapsPlaysTheFirst) {
  // Valid levels are 0 to 59. A number above that falls back to level 0 and does not leave the map
  // without a level.
  game::DATA::SetInt(game::SavedKeys::kCurrentParkLevel, 75);
  ASSERT_TRUE(Enter("Parking"));
  EXPECT_TRUE(Shown(Level(0)));
  EXPECT_EQ(Manager()->Level(), 0);
}

}  // namespace
