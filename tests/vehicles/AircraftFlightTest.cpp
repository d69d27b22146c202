// The aircraft at the Airport, flown as a player flies it: the character walks up and
// boards, the throttle lever goes forward, the aircraft runs down the runway, lifts off,
// climbs, banks into a turn and levels, then glides back down onto the runway and is left.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "tests/vehicles/AircraftFixture.h"
#include "vehicles/aircraft/AircraftParts.h"
#include "vehicles/parachute/ChatrehNejat.h"

namespace {

using engine::Vec3;
namespace math = engine::math;

class AircraftFlightTest : public AircraftFixture {
 protected:
  bool RunUntilClosed(const game::ChatrehNejat& chute) {
    for (int i = 0; i < 600 && chute.IsOpen(); ++i) runtime().RunFrames(1, kFrame);
    return !chute.IsOpen();
  }
};

TEST_F(AircraftFlightTest, TakesOffFromTheRunwayClimbsBanksAndLandsBackOnIt) {
  ASSERT_TRUE(Board());
  EXPECT_TRUE(pilot->Enabled());
  EXPECT_TRUE(canvas->EnteredPilot);
  EXPECT_TRUE(player->transform().IsChildOf(zone->transform()));
  EXPECT_TRUE(zone->Pilot_Ui->ActiveSelf());
  EXPECT_TRUE(pilot->Borner1->ActiveSelf()) << "the burners light with the engine";
  const float startX = zone->transform().Position().x;

  // The lever forward: the throttle follows it at once, the propeller turns by it.
  pilot->Accselaration->SetValue(0.5f);
  runtime().RunFrames(2, kFrame);
  EXPECT_FLOAT_EQ(pilot->throttle, 50);
  EXPECT_NEAR(zone->GetComponent<engine::AudioSource>()->volume(), 0.5f, 1e-4f);
  const engine::Quat propeller = pilot->Rotor1->transform().LocalRotation();
  runtime().RunFrames(1, kFrame);
  EXPECT_NEAR(math::Angle(propeller, pilot->Rotor1->transform().LocalRotation()), 50, 0.5f);

  // The take-off run: on its wheels, faster and faster, until the lift carries it.
  ASSERT_TRUE(Fly(40, 0, [&] { return Height() > 3; })) << "lifts off";
  const float liftOff = Speed();
  EXPECT_GT(liftOff * pilot->lift, body->mass * 9.81f * 0.95f) << "when lift meets the weight";
  EXPECT_LT(zone->transform().Position().x - startX, 900) << "within the runway";

  // Rotate and climb.
  ASSERT_TRUE(Fly(60, 8, [&] { return Height() > 40; })) << "climbs";
  EXPECT_GT(Pitch(), 3);
  // The stick right: it banks and turns right.
  const float heading = Heading();
  for (int i = 0; i < 60; ++i) {
    Stick(1, math::Clamp((Pitch() - 3) * 0.15f, -1.f, 1.f));
    runtime().RunFrames(1, kFrame);
  }
  EXPECT_GT(Bank(), 10);
  EXPECT_GT(Heading() - heading, 3) << "to the right";
  const auto* parts = zone->GetComponent<game::AircraftParts>();
  EXPECT_NEAR(math::Angle(parts->aileronLeft->transform().LocalRotation(), parts->aileronRight->transform().LocalRotation()),
              2 * parts->maxDeflection, 1)
      << "the ailerons tip against each other";
  // Let go: the wings level by themselves.
  Stick(0, 0);
  const float banked = Bank();
  Run(3);
  EXPECT_LT(std::abs(Bank()), banked * 0.5f);

  // The approach: power back to where the lift no longer holds the weight, down and onto
  // the centre line's course; then the lever right back for the touchdown.
  pilot->Accselaration->SetValue(0.3f);
  ASSERT_TRUE(Fly(90, -2, [&] { return Height() < 6; })) << "descends";
  EXPECT_LT(std::abs(zone->transform().Position().z - kRunwayZ), 8) << "over the runway";
  pilot->Accselaration->SetValue(0);
  ASSERT_TRUE(Fly(30, 2, [&] { return Height() < 0.3f; })) << "touches down";
  Fly(8, 0, [] { return false; });
  const Vec3 at = zone->transform().Position();
  EXPECT_LT(std::abs(at.z - kRunwayZ), kRunwayHalfWidth) << "on the runway";
  EXPECT_LT(at.x, kRunwayEnd);
  EXPECT_NEAR(Height(), 0, 0.3f) << "on its wheels";
  EXPECT_GT(zone->transform().Up().y, 0.97f) << "upright";
  EXPECT_LT(pilot->throttle, 40);

  // Getting out: the throttle and the lever back at 0, the controller and burners off.
  zone->PilotExitButton->GetComponent<game::EnterPilotButton>()->Press();
  Run(0.5f);
  EXPECT_FALSE(zone->Flown());
  EXPECT_FALSE(canvas->EnteredPilot);
  EXPECT_FALSE(pilot->Enabled());
  EXPECT_EQ(pilot->throttle, 0);
  EXPECT_EQ(pilot->Accselaration->value(), 0);
  EXPECT_FALSE(pilot->Borner1->ActiveSelf());
  EXPECT_TRUE(player->Enabled());
  EXPECT_FALSE(player->transform().IsChildOf(zone->transform()));
}

TEST_F(AircraftFlightTest, AboveTheEffectiveHeightThereIsNoLiftAndItSinks) {
  ASSERT_TRUE(Board());
  EXPECT_NEAR(Pitch(), 0, 2) << "standing level on its three wheels";
  pilot->Accselaration->SetValue(1);
  zone->transform().SetPosition(zone->transform().Position() + Vec3(0, pilot->HeightEffective + 50, 0));
  body->SetVelocity(zone->transform().Forward() * 60.f);
  Run(1.5f);
  EXPECT_GT(Height(), pilot->HeightEffective) << Height();
  EXPECT_LT(body->Velocity().y, -5) << "only thrust along a level nose: it falls";
}

// Gliding into the zone under the canopy, the enter button boards nothing: the parachute's
// forces and limb pins would go on in the seat. Landed and on foot again, it boards.
TEST_F(AircraftFlightTest, NobodyBoardsUnderAnOpenParachute) {
  ASSERT_TRUE(Enter("Airport"));
  zone = engine::FindObjectOfType<game::EnterExitPilot>();
  ASSERT_NE(zone, nullptr);
  auto* chute = player->GetComponent<game::ChatrehNejat>();
  ASSERT_NE(chute, nullptr);
  Teleport(zone->GetOutPos->transform().Position() + Vec3(0, 1.5f, 0));
  chute->Open_Cahatr();
  runtime().RunFrames(2, kFrame);
  ASSERT_TRUE(chute->IsOpen());
  ASSERT_TRUE(zone->PilotEnterButton->ActiveSelf());
  auto* enter = zone->PilotEnterButton->GetComponent<game::EnterPilotButton>();
  enter->Press();
  EXPECT_FALSE(zone->Flown());
  ASSERT_TRUE(RunUntilClosed(*chute));
  Run(0.5f);
  enter->Press();
  EXPECT_TRUE(zone->Flown());
}

}  // namespace
