// The flight screens of the maps' helicopter, jetpack and aircraft, boarded by a touch on
// their zones' buttons: the map's own screens, drawn over them (the minimap, FIND CAR and
// the rest), cover none of their controls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Scrollbar.h"
#include "shell/ui/KeyButton.h"
#include "tests/vehicles/MapFlightTest.h"
#include "tests/vehicles/ScreenLayout.h"
#include "vehicles/boarding/EnterExitChoper.h"
#include "vehicles/boarding/EnterExitJectpack.h"
#include "vehicles/boarding/EnterExitPilot.h"

namespace {

class FlightScreenLayoutTest : public MapFlightTest {
 protected:
  // Every control of `screen` (its pad keys, lever and exit button) against every drawn
  // element of the canvases sorted above it.
  static void ExpectUncovered(engine::GameObject& screen, engine::GameObject& exit) {
    std::vector<engine::GameObject*> controls{&exit};
    for (auto* key : screen.GetComponentsInChildren<game::KeyButton>()) controls.push_back(&key->gameObject());
    for (auto* lever : screen.GetComponentsInChildren<engine::Scrollbar>()) controls.push_back(&lever->gameObject());
    ASSERT_GT(controls.size(), 1u);
    screen_layout::ExpectUncovered(screen, controls);
  }
};

TEST_F(FlightScreenLayoutTest, TheHelicopterAndJetpackScreensInTheCity) {
  ASSERT_TRUE(Enter("City_v2"));
  AnswerHint();
  engine::GameObject* heli = Craft("Flyers/Helicopter");
  ASSERT_NE(heli, nullptr);
  auto* chopper = heli->GetComponent<game::EnterExitChoper>();
  Board(*heli, 3.5f, *chopper->ChoperEnterButton);
  ASSERT_TRUE(chopper->Flown());
  ExpectUncovered(*chopper->Choper_Ui, *chopper->ChoperExitButton);
  Tap(*chopper->ChoperExitButton);
  Run(0.5f);
  ASSERT_FALSE(chopper->Flown());

  engine::GameObject* pack = Craft("Flyers/Jetpack");
  ASSERT_NE(pack, nullptr);
  auto* jetpack = pack->GetComponent<game::EnterExitJectpack>();
  Board(*pack, 1, *jetpack->JetpackEnterButton);
  ASSERT_TRUE(jetpack->Worn());
  ExpectUncovered(*jetpack->Jetpack_Ui, *jetpack->JetpackExitButton);
}

TEST_F(FlightScreenLayoutTest, TheAircraftScreenAtTheAirport) {
  ASSERT_TRUE(Enter("Airport"));
  AnswerHint();
  auto* pilot = engine::FindObjectOfType<game::EnterExitPilot>();
  ASSERT_NE(pilot, nullptr);
  Teleport(pilot->GetOutPos->transform().Position() + engine::Vec3(0, 0.1f, 0));
  Run(1);
  ASSERT_TRUE(pilot->PilotEnterButton->ActiveInHierarchy());
  Tap(*pilot->PilotEnterButton);
  Run(0.5f);
  ASSERT_TRUE(pilot->Flown());
  ExpectUncovered(*pilot->Pilot_Ui, *pilot->PilotExitButton);
}

}  // namespace
