// Getting on and off the bikes, a bike that parks itself, dying in the saddle, and the
// phone calling a far vehicle to the player, and the higher reach ray beside a tall car.
#include <cmath>

#include "character/phone/MobileScreen.h"
#include "engine/anim/Animator.h"
#include "tests/vehicles/BikeFixture.h"
#include "vehicles/bike/BikeAnimation.h"
#include "vehicles/bike/BikeBehaviorControl.h"
#include "vehicles/boarding/ReqFromMobile.h"
#include "vehicles/boarding/TriggerMonsterRay.h"
#include "vehicles/enterexit/Zelmar_EnterExitPlayer.h"

namespace {

using engine::KeyCode;
using engine::Vec3;
namespace math = engine::math;

class BikeBoardingTest : public BikeFixture {};

TEST_F(BikeBoardingTest, ParkedBikesGoQuietAfterTwoSecondsAndWakeForTheirRider) {
  ASSERT_TRUE(Build());
  // Nobody boards during these two seconds, so both bikes reach the end of their park timer.
  Run(2);
  for (game::BikeControl* bike : {motorbike, bicycle}) {
    EXPECT_FALSE(bike->Enabled()) << bike->gameObject().Name();
    EXPECT_FALSE(bike->bikeSounds.IdleEngine->Enabled());
  }
  // The lamp's whole object is off while parked, which is why the check after boarding looks at
  // ActiveSelf and not at the light's brightness.
  EXPECT_FALSE(motorbike->bikeLights.brakeLights.front()->gameObject().ActiveSelf());

  GetOn(*motorbike);
  EXPECT_TRUE(Riding(*motorbike));
  EXPECT_TRUE(motorbike->bikeSounds.IdleEngine->Enabled());
  EXPECT_TRUE(motorbike->bikeLights.brakeLights.front()->gameObject().ActiveSelf());
  auto* rider = player->GetComponent<game::BikeAnimation>();
  ASSERT_NE(rider, nullptr);
  EXPECT_TRUE(rider->Enabled());
  // The rider's animation must point at the bike just boarded, since the scene holds two.
  EXPECT_EQ(rider->BikeScript.Get(), motorbike);
  auto* zone = motorbike->GetComponent<game::EnterExitMotorbike>();
  EXPECT_TRUE(zone->Motorbike_Ui->ActiveSelf());
  EXPECT_TRUE(zone->Choper_Camera->ActiveSelf());
  EXPECT_EQ(player->GetComponent<engine::Animator>()->controller.Get(), zone->DrivingAnimator.Get());
}

// Boarding comes straight after Build, before the two seconds are up, and the three seconds that
// follow carry the ride past the moment the bike would have parked.
TEST_F(BikeBoardingTest, ABikeBoardedBeforeItParksKeepsRunning) {
  ASSERT_TRUE(Build());
  GetOn(*bicycle);
  Run(3);
  EXPECT_TRUE(bicycle->Enabled()) << "the park timer leaves a ridden bike alone";
  EXPECT_TRUE(Riding(*bicycle));
}

TEST_F(BikeBoardingTest, BicycleHidesTheMotorbikeButtonsAndNobodyBoardsTwice) {
  ASSERT_TRUE(Build());
  GetOn(*bicycle);
  auto* buttons = bicycle->GetComponent<game::EnterExitMotorbike>()->Motorbike_Ui->GetComponent<game::BikeBehaviorControl>();
  ASSERT_NE(buttons, nullptr);
  // The reference itself is empty on the bicycle, so code using HeadlightBTN has to test it first;
  // on the motorbike below it is set and active.
  EXPECT_FALSE(buttons->HeadlightBTN) << "a bicycle has no head-light button";
  // On the bicycle, the motorbike's enter button does nothing.
  GetOn(*motorbike);
  EXPECT_TRUE(Riding(*bicycle));
  EXPECT_FALSE(motorbike->GetComponent<game::EnterExitMotorbike>()->Ridden());
  EXPECT_FALSE(motorbike->GetComponent<game::EnterExitMotorbike>()->MotorbikeEnterButton->ActiveSelf())
      << "its enter button hides while the character rides the bicycle";
  // The same enter button works once the bicycle is left, which shows the refusal came from riding
  // and not from the motorbike.
  GetOff(*bicycle);
  GetOn(*motorbike);
  EXPECT_TRUE(Riding(*motorbike));
  auto* motorbikeButtons =
      motorbike->GetComponent<game::EnterExitMotorbike>()->Motorbike_Ui->GetComponent<game::BikeBehaviorControl>();
  ASSERT_TRUE(motorbikeButtons->HeadlightBTN);
  EXPECT_TRUE(motorbikeButtons->HeadlightBTN->ActiveSelf());
}

TEST_F(BikeBoardingTest, ReloadingKeepsTheCharacterOnFoot) {
  ASSERT_TRUE(Build());
  // Set before the button is pressed, because boarding is refused on the state at that moment.
  player->IsReloading = true;
  GetOn(*motorbike);
  EXPECT_FALSE(canvas->EnteredMotobike);
  EXPECT_TRUE(player->Enabled());
}

TEST_F(BikeBoardingTest, DyingInTheSaddleThrowsTheRiderOff) {
  ASSERT_TRUE(Build());
  ASSERT_NE(abilities, nullptr);
  GetOn(*motorbike);
  Key(KeyCode::W, true);
  Run(3);
  // Makes sure the bike is really under way, so that the rider is thrown from a moving bike and
  // not a standing one.
  ASSERT_GT(motorbike->speed, 3);
  // Health is written directly, with no damage call; the ride has to notice the zero by itself
  // within the next 0.2 seconds, while W is still held.
  abilities->Health = 0;
  Run(0.2f);
  Key(KeyCode::W, false);
  EXPECT_FALSE(canvas->EnteredMotobike);
  EXPECT_FALSE(player->transform().IsChildOf(motorbike->transform()));
  EXPECT_TRUE(player->Enabled()) << "on foot, to die there";
  EXPECT_FALSE(motorbike->Enabled());
}

TEST_F(BikeBoardingTest, PhoneBringsEachVehicleOnlyFromMoreThanTwentyMetres) {
  ASSERT_TRUE(Build());
  engine::GameObject* page = engine::GameObject::Create("PhonePage");
  auto* phone = page->AddComponent<game::ReqFromMobile>();
  phone->Player = &player->gameObject();
  // With this rotation "ahead" is +z, so the expected arrival point can be written as a plain
  // offset, 10 m forward and 3 m up.
  player->transform().SetRotation(math::Identity());  // facing +z, clear of the parked bikes
  const Vec3 me = player->transform().Position();
  struct Kind {
    const char* handler;
    // Pairs each handler's name with the field it moves, so one loop can fill the slot and call
    // the handler by message.
    engine::Ref<engine::GameObject> game::ReqFromMobile::*slot;
  };
  const Kind kinds[] = {{"Req_Motobike", &game::ReqFromMobile::Motobike},
                        {"Req_Bycicle", &game::ReqFromMobile::Bycicle},
                        {"Req_Helicopter", &game::ReqFromMobile::Helicopter},
                        {"Req_Jetpack", &game::ReqFromMobile::Jetpack},
                        {"Req_Tank", &game::ReqFromMobile::Tank}};
  for (const Kind& kind : kinds) {
    // The two distances straddle the limit: exactly 20 m must leave the vehicle where it is, 20.01
    // m must bring it.
    for (const float away : {20.f, 20.01f}) {
      engine::GameObject* vehicle = engine::GameObject::Create(kind.handler);
      auto* body = vehicle->AddComponent<engine::Rigidbody>();
      body->useGravity = false;
      const Vec3 from = me + Vec3(0, 0, -away);
      vehicle->transform().SetPosition(from);
      // The turn and the velocity below are there to be wiped out: without them the checks for
      // identity rotation and rest would pass on a vehicle that was merely moved.
      vehicle->transform().SetRotation(math::Euler(0, 45, 0));
      body->SetVelocity({5, 0, 0});
      phone->*kind.slot = vehicle;
      page->SendMessage(kind.handler);
      // No frame runs between the message and these checks, so the handler must place, turn and
      // stop the vehicle at once, and physics has no chance to shift it.
      if (away <= 20) {
        EXPECT_LT(math::Distance(vehicle->transform().Position(), from), 1e-3f) << kind.handler << " stays at 20 m";
      } else {
        EXPECT_LT(math::Distance(vehicle->transform().Position(), me + Vec3(0, 3, 10)), 1e-3f) << kind.handler;
        EXPECT_NEAR(math::Angle(vehicle->transform().Rotation(), math::Identity()), 0, 1e-2f) << kind.handler;
        EXPECT_LT(math::Magnitude(body->Velocity()), 1e-3f) << kind.handler << " arrives at rest";
      }
      engine::Destroy(vehicle);
      runtime().RunFrames(1, kFrame);
    }
  }
  // With a wall ahead the vehicle comes down on the near side of it.
  auto* wall = engine::GameObject::Create("Wall");
  // The wall is 1 m thick and centred 6 m ahead, so its near face is at 5.5 m and the usual
  // arrival point at 10 m lies behind it.
  wall->transform().SetPosition(me + Vec3(0, 1, 6));
  wall->AddComponent<engine::BoxCollider>()->size = {10, 4, 1};
  runtime().RunFrames(2, kFrame);
  phone->Motobike = &motorbike->gameObject();
  // Forty metres behind the player, well past the 20 m limit, so the call is not ignored.
  motorbike->transform().SetPosition(me + Vec3(0, 0, -40));
  phone->Req_Motobike();
  EXPECT_LT(motorbike->transform().Position().z, me.z + 5.5f);
  // Together the two bounds keep the bike between the player and the wall's near face, without
  // fixing the exact spot.
  EXPECT_GT(motorbike->transform().Position().z, me.z);
}

TEST_F(BikeBoardingTest, BesideATallCarTheReachRayStartsHigher) {
  ASSERT_TRUE(Build());
  auto* reach = player->GetComponent<game::Zelmar_EnterExitPlayer>();
  ASSERT_NE(reach, nullptr);
  // Starts at 2, which is neither the raised height of 3 nor the 1 set on leaving, so each later
  // check proves a write and shows that the old value is not restored.
  reach->rayHeight = 2;
  engine::GameObject* zone = engine::GameObject::Create("TallCarZone");
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->size = {4, 4, 4};
  // A trigger, because the box is placed around the player and must detect without pushing: 4 m
  // wide, it reaches 2 m to each side.
  box->isTrigger = true;
  zone->AddComponent<game::TriggerMonsterRay>();
  zone->transform().SetPosition(player->transform().Position() + Vec3(0, 1, 0));
  Run(0.3f);
  EXPECT_FLOAT_EQ(reach->rayHeight, 3);
  // Moving the zone 50 m away stands in for the player walking out; the height drops back during
  // the frames that follow.
  zone->transform().SetPosition(player->transform().Position() + Vec3(50, 1, 0));
  Run(0.3f);
  EXPECT_FLOAT_EQ(reach->rayHeight, 1) << "back to 1 whatever it was before";
}

}  // namespace
