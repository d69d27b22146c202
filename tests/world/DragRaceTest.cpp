// The city's drag race: from the start line the race button counts 3, 2, 1, GO ! and sends
// the opponent off; whoever crosses the finish first decides the race, the opponent goes
// and the player's car is held for a second.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/world/CityRun.h"
#include "world/race/DragRacerDriver.h"

namespace {

using engine::KeyCode;
using engine::Vec3;

class DragRaceTest : public CityRun {
 protected:
  static constexpr const char* kCountDown = "ActivitiesUI/DragCountDown";

  // The car on the start line; the race button pressed.
  void LineUpAndStart() {
    const Vec3 start = At("World/Sites/DragStrip/Start")->transform().Position();
    Place(*Car(), start + Vec3(-3, 0.4f, 0), 90);
    Run(1);
    ASSERT_TRUE(Shown("ActivitiesUI/DragButton"));
    Tap("ActivitiesUI/DragButton");
  }
  static std::string Counter() { return At(kCountDown)->GetComponent<engine::Text>()->text(); }
  static engine::GameObject* Opponent() { return engine::GameObject::FindWithTag(game::DragRacerDriver::kCarTag); }
  // Runs until the finish decides, at most `seconds`.
  void RaceFor(float seconds) {
    for (float t = 0; t < seconds && !Shown("ActivitiesUI/DragWonPanel") && !Shown("ActivitiesUI/DragLostPanel"); t += 0.1f) Run(0.1f);
  }
};

TEST_F(DragRaceTest, TheCountDownRunsAndAnIdlePlayerLoses) {
  ASSERT_TRUE(Enter());
  LineUpAndStart();
  ASSERT_TRUE(Shown(kCountDown));
  EXPECT_EQ(Counter(), "3");
  ASSERT_NE(Opponent(), nullptr);
  EXPECT_NE(Car(), Opponent()->GetComponent<game::Dravik_CarControllerV3>()) << "the opponent is not the player's car";
  Run(1.9f);
  EXPECT_EQ(Counter(), "3");
  Run(0.2f);
  EXPECT_EQ(Counter(), "2");
  Run(1);
  EXPECT_EQ(Counter(), "1");
  Run(1);
  EXPECT_EQ(Counter(), "GO !");
  Run(0.6f);
  EXPECT_FALSE(Shown(kCountDown));

  RaceFor(120);
  ASSERT_TRUE(Shown("ActivitiesUI/DragLostPanel"));
  EXPECT_FALSE(Shown("ActivitiesUI/DragWonPanel"));
  Run(0.1f);
  EXPECT_EQ(Opponent(), nullptr);
  EXPECT_TRUE(Car()->Rigid()->isKinematic) << "held at the finish";
  Run(1.1f);
  EXPECT_FALSE(Car()->Rigid()->isKinematic);
  EXPECT_FALSE(Shown("Activities/DragRace/Strip_0/Finish")) << "decided once";
}

TEST_F(DragRaceTest, FlatOutFromGoTheOpponentIsBeatenAndARaceCanBeRunAgain) {
  ASSERT_TRUE(Enter());
  LineUpAndStart();
  Run(4);
  Key(KeyCode::W, true);
  RaceFor(120);
  Key(KeyCode::W, false);
  ASSERT_TRUE(Shown("ActivitiesUI/DragWonPanel"));
  EXPECT_FALSE(Shown("ActivitiesUI/DragLostPanel"));
  Run(0.1f);
  EXPECT_EQ(Opponent(), nullptr);

  Tap("ActivitiesUI/DragWonPanel/CloseButton");
  EXPECT_FALSE(Shown("ActivitiesUI/DragWonPanel"));
  LineUpAndStart();
  EXPECT_TRUE(Shown("Activities/DragRace/Strip_0/Finish")) << "the finish is armed again";
  EXPECT_NE(Opponent(), nullptr);
}

}  // namespace
