// The tank in City_v2 through the real window: the character walks up to it in the
// parking lot, gets in through its zone and drives off under its orbit camera with the
// tank's screen up, and then fires its gun down the lot. Needs a display (run under scripts/with-display.sh); skipped without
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
#include "vehicles/tank/Tormund_MainCamera.h"
#include "vehicles/tank/Tormund_TankController.h"
#include "vehicles/tankgun/Tormund_TankGunController.h"
#include "world/map/HintForVehicleLoaction.h"

namespace {

constexpr float kStep = 1.f / 60.f;

class TankCityPictureTest : public PictureTest<> {
 protected:
  TankCityPictureTest() : PictureTest("tank", 960, 540) {}
  void Key(engine::KeyCode key, bool down) {
    runtime().GetSystem<engine::InputSystem>().Push(engine::InputEvent::Key(key, down));
  }
  // City_v2 with the character on foot put in the tank through its zone; none when it fails.
  game::EnterExitTank* Board() {
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
    runtime().GetSystem<game::OnFootOption>().startOnFoot = true;
    if (!runtime().Scenes().LoadScene("City_v2")) return nullptr;
    runtime().RunSeconds(4, kStep);
    auto* zone = engine::FindObjectOfType<game::EnterExitTank>();
    if (zone == nullptr || zone->Player.Get() == nullptr) return nullptr;
    zone->Player->transform().SetPosition(zone->GetOutPos->transform().Position());
    runtime().RunSeconds(0.5f, kStep);
    if (!zone->TankEnterButton->ActiveSelf()) return nullptr;
    zone->TankEnterButton->GetComponent<game::EnterChoperButton>()->Press();
    runtime().RunSeconds(0.5f, kStep);
    if (auto* hint = engine::FindObjectOfType<game::HintForVehicleLoaction>()) hint->OkIAgree();
    return zone->Occupied() ? zone : nullptr;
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

TEST_F(TankCityPictureTest, TheTankFiresDownTheLot) {
  if (!Opened()) return;
  game::EnterExitTank* zone = Board();
  ASSERT_NE(zone, nullptr);
  auto* gun = zone->GetComponent<game::Tormund_TankGunController>();
  ASSERT_TRUE(gun != nullptr && gun->Enabled());
  // The view swung a little to the side, so the shot crosses the picture.
  auto* camera = zone->Tank_Camera->GetComponent<game::Tormund_MainCamera>();
  camera->orbitX -= 30;
  camera->orbitY = 6;
  runtime().RunSeconds(3.5f, kStep);
  ASSERT_FALSE(gun->reloading());
  const int ammo = gun->currentAmmo;
  Key(engine::KeyCode::Mouse0, true);
  runtime().RunSeconds(kStep, kStep);
  Key(engine::KeyCode::Mouse0, false);
  runtime().RunSeconds(0.2f, kStep);
  EXPECT_EQ(gun->currentAmmo, ammo - 1);
  EXPECT_NE(Picture("tank_firing.png"), nullptr);
}
