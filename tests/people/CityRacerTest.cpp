// The city's AI racer laps its loop round the blocks, through the traffic, fast on the
// straights and down to its brake zones' speed at the corners.
#include <algorithm>

#include "tests/people/PeopleTest.h"
#include "world/ai/Dravik_AICarController.h"

namespace {

TEST_F(PeopleTest, TheAIRacerLapsItsLoopAndKeepsToItsBrakeZones) {
  ASSERT_TRUE(EnterCity());
  engine::GameObject* racer = At("AIRacers/Racer");
  ASSERT_NE(racer, nullptr);
  auto* ai = racer->GetComponent<game::Dravik_AICarController>();
  auto* car = racer->GetComponent<game::Dravik_CarControllerV3>();
  ASSERT_NE(ai, nullptr);
  ASSERT_NE(car, nullptr);
  float fastest = 0, fastestInZone = 0, inZone = 0;
  for (int i = 0; i < 240 * 60 && ai->lap < 1; ++i) {
    runtime().RunFrames(1, kFrame);
    fastest = std::max(fastest, car->speed);
    inZone = ai->InBrakeZone() ? inZone + kFrame : 0;
    // Once it has had two seconds in a zone to brake.
    if (inZone > 2) fastestInZone = std::max(fastestInZone, car->speed);
  }
  EXPECT_GE(ai->lap, 1);
  EXPECT_GT(fastest, 45.f) << "km/h on the straights";
  EXPECT_GT(fastestInZone, 0.f);
  EXPECT_LT(fastestInZone, 35.f) << "km/h in the 30 km/h zones";
}

}  // namespace
