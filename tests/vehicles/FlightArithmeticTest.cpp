// The flight model's figures: the lift that fades with height, the yaw the move input asks
// for, each craft's engine-force steps, cap, sound pitch and rotor speeds, and the flight
// screen's buttons that hold the keys.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "shell/ui/KeyButton.h"
#include "tests/vehicles/FlightFixture.h"

namespace {

using game::FlightController;
using game::PressedKeyCode;

// The share falls in a straight line, 1 - height / 100, and is held between 0 and 1: 50 m gives
// 0.5 and 99 m gives 0.01. The rows at -1 and 150 check both ends, so a craft below height 0 gets
// no extra lift and one above the limit is not pushed down.
TEST(FlightArithmetic, LiftFadesToNothingAtTheEffectiveHeight) {
  const struct {
    float height, share;
  } cases[] = {{-1, 1}, {0, 1}, {50, 0.5f}, {99, 0.01f}, {100, 0}, {150, 0}};
  for (const auto& c : cases) EXPECT_NEAR(FlightController::LiftFactor(c.height, 100), c.share, 1e-5f) << c.height << " m";
  EXPECT_EQ(FlightController::LiftFactor(10, 0), 0) << "no effective height, no lift";
}

TEST(FlightArithmetic, TurnFollowsTheSidewaysInputLessSoAtFullForward) {
  // The forward input does not blend in evenly. Half forward still gives the full 3, where a
  // straight blend down to 1.5 would give 2.25. Backward input takes nothing off: 0.5 sideways at
  // -1 gives 0.5 × 3 = 1.5.
  const struct {
    float x, y, turn;
  } cases[] = {{1, 0, 3}, {-1, 0, -3}, {1, 1, 1.5f}, {1, 0.5f, 3}, {0.5f, -1, 1.5f}, {0, 1, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(FlightController::TurnFor({c.x, c.y}, 3, 1.5f), c.turn, 1e-5f) << c.x << ", " << c.y;
}

class FlightFiguresTest : public FlightFixture {};

TEST_F(FlightFiguresTest, EachCraftStepsItsEngineForceWithinItsRangeAndPitch) {
  ASSERT_TRUE(Build());
  struct Craft {
    FlightController* craft;
    float up, down, pitchCap;
  };
  for (const Craft& c : {Craft{heli, 0.1f, 0.5f, 1.2f}, Craft{jetpack, 0.5f, 0.8f, 0.7f}}) {
    SCOPED_TRACE(c.craft->gameObject().Name());
    Board(*c.craft, true);
    ASSERT_TRUE(c.craft->Enabled());
    const std::vector<PressedKeyCode> up{PressedKeyCode::SpeedUpPressed}, down{PressedKeyCode::SpeedDownPressed};
    // KeyPressed is called directly, so one call is one step whatever the frame rate. Ten steps
    // make 1 for the helicopter and 5 for the jetpack, with pitches of 0.025 and 0.125, both under
    // their caps.
    for (int i = 0; i < 10; ++i) c.craft->KeyPressed(up);
    EXPECT_NEAR(c.craft->EngineForce(), 10 * c.up, 1e-4f);
    EXPECT_NEAR(c.craft->HelicopterSound->pitch, 10 * c.up / 40, 1e-4f);
    // The helicopter needs 1200 steps to reach 120 and the jetpack 240, so both run well into the
    // cap. Uncapped, the pitch there would be 120 / 40 = 3.
    for (int i = 0; i < 3000; ++i) c.craft->KeyPressed(up);
    EXPECT_EQ(c.craft->EngineForce(), 120) << "never past 120, even by a rounding step";
    EXPECT_FLOAT_EQ(c.craft->HelicopterSound->pitch, c.pitchCap);
    c.craft->KeyPressed(down);
    EXPECT_NEAR(c.craft->EngineForce(), 120 - c.down, 1e-4f);
    // 400 steps down would take off 200 or 320, more than is left, so the force has to stop at
    // exactly 0.
    for (int i = 0; i < 400; ++i) c.craft->KeyPressed(down);
    EXPECT_EQ(c.craft->EngineForce(), 0);
    // On the ground, move and turn change nothing.
    for (int i = 0; i < 20; ++i) c.craft->KeyPressed({PressedKeyCode::ForwardPressed, PressedKeyCode::RightPressed});
    EXPECT_EQ(c.craft->hMove().x, 0);
    EXPECT_EQ(c.craft->hMove().y, 0);
    Board(*c.craft, false);
  }
  // The helicopter's rotors turn at 80 and 40 times the engine force, up to 3000 degrees a second.
  Board(*heli, true);
  // 200 steps of 0.1 make a force of 20, hence 1600 and 800.
  for (int i = 0; i < 200; ++i) heli->KeyPressed({PressedKeyCode::SpeedUpPressed});
  EXPECT_NEAR(heli->MainRotorController->RotarSpeed(), 1600, 0.1f);
  EXPECT_NEAR(heli->SubRotorController->RotarSpeed(), 800, 0.1f);
  // At 120 the factors would give 9600 and 4800, so both rotors end at the same limit.
  for (int i = 0; i < 1000; ++i) heli->KeyPressed({PressedKeyCode::SpeedUpPressed});
  EXPECT_EQ(heli->MainRotorController->RotarSpeed(), 3000);
  EXPECT_EQ(heli->SubRotorController->RotarSpeed(), 3000);
  EXPECT_NEAR(heli->HelicopterSound->pitch, 1.2f, 1e-5f);
  Board(*heli, false);
  EXPECT_EQ(heli->EngineForce(), 0) << "getting out stops the engine";
  EXPECT_EQ(heli->MainRotorController->RotarSpeed(), 0);
  EXPECT_FALSE(heli->MainRotorController->Enabled());
}

TEST_F(FlightFiguresTest, TheScreenButtonsHoldTheFlightKeysWhilePressed) {
  ASSERT_TRUE(Build());
  Board(*heli, true);
  engine::Transform* up = heliZone->Choper_Ui->transform().Find("SpeedUp");
  ASSERT_NE(up, nullptr);
  auto* button = up->gameObject().GetComponent<game::KeyButton>();
  ASSERT_NE(button, nullptr);
  engine::PointerEventData press;
  button->OnPointerDown(press);
  Run(1);
  EXPECT_NEAR(heli->EngineForce(), 5, 0.3f) << "0.1 a physics step for a second";
  button->OnPointerUp(press);
  const float held = heli->EngineForce();
  Run(0.5f);
  EXPECT_EQ(heli->EngineForce(), held);
  // A screen hidden under the finger lets go of the key.
  button->OnPointerDown(press);
  Run(0.2f);
  // No OnPointerUp is sent here, so hiding the screen must itself release the key. Were it still
  // held, the next half second would add about 2.5.
  heliZone->Choper_Ui->SetActive(false);
  const float hidden = heli->EngineForce();
  Run(0.5f);
  EXPECT_EQ(heli->EngineForce(), hidden);
}

}  // namespace
