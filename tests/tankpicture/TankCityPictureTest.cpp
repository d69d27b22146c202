// The tank in City_v2 through the real window: the character walks up to it in the
// parking lot, gets in through its zone and drives off under its orbit camera with the
// tank's screen up. Needs a display (run under scripts/with-display.sh); skipped without
// one. RENDER_TEST_PICTURES=<folder> keeps the picture.
#include <gtest/gtest.h>

#include "character/controller/ThirdPersonController.h"
#include "character/flow/OnFootOption.h"
#include "engine/core/Find.h"
#include "engine/input/InputSystem.h"
#include "game/GameSetup.h"
#include "shell/save/FirstRunDefaults.h"
#include "tests/support/PictureTest.h"
#include "vehicles/boarding/EnterChoperButton.h"
#include "vehicles/boarding/EnterExitTank.h"
#include "vehicles/tank/Tormund_TankController.h"
#include "world/map/HintForVehicleLoaction.h"

namespace {

constexpr float kStep = 1.f / 60.f;

class TankCityPictureTest : public PictureTest<> {
 protected:
  TankCityPictureTest() : PictureTest("tank", 960, 540) {}
  void Key(engine::KeyCode key, bool down) {
    runtime().GetSystem<engine::InputSystem>().Push(engine::InputEvent::Key(key, down));
  }
};

TEST_F(TankCityPictureTest, TheTankDrivesOffFromTheParkingLotWithItsScreenUp) {
  if (!Opened()) return;
  game::GameSetup::Install(runtime());
  game::FirstRunDefaults::WriteIfFirstRun();
  runtime().GetSystem<game::OnFootOption>().startOnFoot = true;
  ASSERT_TRUE(runtime().Scenes().LoadScene("City_v2"));
  runtime().RunSeconds(4, kStep);
  auto* zone = engine::FindObjectOfType<game::EnterExitTank>();
  ASSERT_NE(zone, nullptr) << "the city has its tank";
  engine::GameObject* character = zone->Player.Get();
  ASSERT_NE(character, nullptr);
  ASSERT_TRUE(character->GetComponent<game::ThirdPersonController>()->Enabled()) << "on foot";
  // Beside the tank, where its get-out point is.
  character->transform().SetPosition(zone->GetOutPos->transform().Position());
  runtime().RunSeconds(0.5f, kStep);
  ASSERT_TRUE(zone->TankEnterButton->ActiveSelf()) << "the enter button shows beside the tank";
  zone->TankEnterButton->GetComponent<game::EnterChoperButton>()->Press();
  runtime().RunSeconds(0.5f, kStep);
  ASSERT_TRUE(zone->Occupied());
  auto* tank = zone->GetComponent<game::Tormund_TankController>();
  // The first-visit hint is answered; it would cover the picture.
  if (auto* hint = engine::FindObjectOfType<game::HintForVehicleLoaction>()) hint->OkIAgree();
  Key(engine::KeyCode::W, true);
  runtime().RunSeconds(3.5f, kStep);
  EXPECT_GT(tank->speed, 5);
  EXPECT_NE(Picture("tank_city.png"), nullptr);
  Key(engine::KeyCode::W, false);
}

}  // namespace
