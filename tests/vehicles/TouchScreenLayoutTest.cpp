// With the on-screen controls, as on a phone: on foot, in the car, on the motorbike and in
// the tank in City_v2, the map's own screens drawn over each (the minimap, FIND CAR, the
// stars, the enter buttons) cover none of its controls.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/ui/Canvas.h"
#include "game/TouchControls.h"
#include "tests/vehicles/MapFlightTest.h"
#include "tests/vehicles/ScreenLayout.h"
#include "tests/world/CityRun.h"
#include "vehicle/hud/Dravik_MobileButtons.h"
#include "vehicles/boarding/EnterExitMotorbike.h"
#include "vehicles/boarding/EnterExitTank.h"

namespace {

using screen_layout::ExpectControlsUncovered;

class TouchOnFootTest : public MapFlightTest {
 protected:
  bool EnterWithTouch() {
    game::UseTouchControls();
    if (!Enter("City_v2")) return false;
    AnswerHint();
    return true;
  }
};

TEST_F(TouchOnFootTest, OnFoot) {
  ASSERT_TRUE(EnterWithTouch());
  engine::Transform* hud = player->transform().Parent()->Find("OnFootCanvas");
  ASSERT_NE(hud, nullptr);
  ExpectControlsUncovered(hud->gameObject());
}

TEST_F(TouchOnFootTest, OnTheMotorbike) {
  ASSERT_TRUE(EnterWithTouch());
  engine::GameObject* bike = Craft("Bikes/Motorbike");
  ASSERT_NE(bike, nullptr);
  auto* zone = bike->GetComponent<game::EnterExitMotorbike>();
  ASSERT_NE(zone, nullptr);
  Board(*bike, 1, *zone->MotorbikeEnterButton);
  ASSERT_TRUE(zone->Ridden());
  ExpectControlsUncovered(*zone->Motorbike_Ui);
}

TEST_F(TouchOnFootTest, InTheTank) {
  ASSERT_TRUE(EnterWithTouch());
  auto* zone = engine::FindObjectOfType<game::EnterExitTank>();
  ASSERT_NE(zone, nullptr);
  Board(zone->gameObject(), 2.4f, *zone->TankEnterButton);
  ASSERT_TRUE(zone->Occupied());
  ExpectControlsUncovered(*zone->Tank_Ui);
}

class TouchInCarTest : public CityRun {};

TEST_F(TouchInCarTest, InTheCar) {
  game::UseTouchControls();
  ASSERT_TRUE(runtime().Scenes().LoadScene("City_v2"));
  ASSERT_TRUE(Arrive());
  auto* buttons = engine::FindObjectOfType<game::Dravik_MobileButtons>();
  ASSERT_NE(buttons, nullptr);
  ExpectControlsUncovered(buttons->GetComponentInParent<engine::Canvas>()->gameObject());
}

}  // namespace
