// The enter/exit manager on a small yard: the generated player and car on a floor, the
// manager on an object of its own.
#include <gtest/gtest.h>

#include "character/controller/ThirdPersonController.h"
#include "engine/assets/Templates.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSetup.h"
#include "shell/save/FirstRunDefaults.h"
#include "tests/support/EngineTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicles/enterexit/Zelmar_EnterExitManager.h"
#include "vehicles/enterexit/Zelmar_EnterExitPlayer.h"
#include "vehicles/enterexit/Zelmar_EnterExitVehicle.h"

namespace {

using namespace engine;
using game::Zelmar_EnterExitManager;
using game::Zelmar_EnterExitPlayer;
using game::Zelmar_EnterExitVehicle;

class EnterExitTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  EnterExitTest() {
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
    auto* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
    manager = GameObject::Create("EnterExit")->AddComponent<Zelmar_EnterExitManager>();
    // Broadside on, 1.3 m ahead of the character's chest.
    car = Instantiate(*Templates::Load("Cars/Car0"), Vec3(0, 0, 2.0f), math::Euler(0, 90, 0));
    vehicle = car->GetComponent<Zelmar_EnterExitVehicle>();
    GameObject* root = Instantiate(*Templates::Load("Characters/ThirdPersonPlayer"), Vec3(0.f), Quat(1, 0, 0, 0));
    player = root->GetComponentInChildren<Zelmar_EnterExitPlayer>();
    runtime().RunSeconds(1, kFrame);
  }

  void Tap(KeyCode key) {
    auto& input = runtime().GetSystem<InputSystem>();
    input.Push(InputEvent::Key(key, true));
    runtime().RunFrames(1, kFrame);
    input.Push(InputEvent::Key(key, false));
    runtime().RunFrames(1, kFrame);
  }
  bool Seated() const { return player->inVehicle.Get() == vehicle; }

  Zelmar_EnterExitManager* manager = nullptr;
  GameObject* car = nullptr;
  Zelmar_EnterExitVehicle* vehicle = nullptr;
  Zelmar_EnterExitPlayer* player = nullptr;
};

TEST_F(EnterExitTest, TheButtonWaitsASecondFrameOnTheSameCarAndForgetsACarNoLongerAhead) {
  ASSERT_NE(vehicle, nullptr);
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(car->GetComponent<game::Dravik_CarControllerV3>()->canControl) << "a car to get into starts uncontrolled";
  EXPECT_EQ(manager->targetVehicle.Get(), vehicle);
  EXPECT_TRUE(manager->showGui);
  // Turned away to a wall in reach: what the ray hits now decides, not the car seen first.
  auto* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1, -1.5f});
  wall->AddComponent<BoxCollider>()->size = {4, 2, 0.2f};
  player->transform().SetRotation(math::Euler(0, 180, 0));
  runtime().RunFrames(2, kFrame);
  EXPECT_EQ(manager->targetVehicle.Get(), nullptr);
  EXPECT_FALSE(manager->showGui);
  Tap(KeyCode::E);
  EXPECT_FALSE(Seated()) << "no car in reach: E does nothing";
  // Back to the car: found on the first frame, the button on the second.
  player->transform().SetRotation(Quat(1, 0, 0, 0));
  runtime().RunFrames(1, kFrame);
  EXPECT_EQ(manager->targetVehicle.Get(), vehicle);
  EXPECT_FALSE(manager->showGui);
  runtime().RunFrames(1, kFrame);
  EXPECT_TRUE(manager->showGui);
  Tap(KeyCode::E);
  EXPECT_TRUE(Seated());
}

// Each row gets in, waits, sets the car's speed and asks to get out; a slow motion is
// always undone first, even when the request is refused.
TEST_F(EnterExitTest, GettingOutNeedsWalkingPaceAndASecondSinceGettingIn) {
  struct Row {
    const char* name;
    float waited;  // s after getting in
    float speed;   // km/h
    bool out;
  };
  const Row rows[] = {{"at the limit", 1.2f, 20, true},
                      {"over the limit", 1.2f, 21, false},
                      {"too soon", 0.5f, 0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_FALSE(Seated());
    runtime().RunSeconds(1.1f, kFrame);
    player->GetIn(vehicle);
    ASSERT_TRUE(Seated());
    runtime().RunSeconds(row.waited, kFrame);
    vehicle->rigid = nullptr;  // the speed is the row's, not the physics'
    vehicle->speed = row.speed;
    Time::SetTimeScale(0.3f);
    Time::SetFixedDeltaTime(0.006f);
    player->GetOut();
    EXPECT_FLOAT_EQ(Time::TimeScale(), row.speed <= 20 ? 1.f : 0.3f);
    if (row.speed <= 20) {
      EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    }
    EXPECT_EQ(!Seated(), row.out);
    if (Seated()) {
      Time::SetTimeScale(1);
      Time::SetFixedDeltaTime(0.02f);
      vehicle->speed = 0;
      runtime().RunSeconds(1.1f, kFrame);
      player->GetOut();
    }
    vehicle->rigid = car->GetComponent<Rigidbody>();
  }
}

TEST_F(EnterExitTest, SeatedTheCharacterRidesInTheCarAndGetsOutUprightOnTheLeft) {
  player->GetIn(vehicle);
  ASSERT_TRUE(Seated());
  auto* controller = player->GetComponent<game::ThirdPersonController>();
  EXPECT_FALSE(controller->Enabled());
  EXPECT_TRUE(player->transform().IsChildOf(car->transform()));
  EXPECT_NEAR(player->transform().LocalScale().x, 1.1f / 1.2f, 1e-4f) << "a little smaller in the seat";
  auto* carController = car->GetComponent<game::Dravik_CarControllerV3>();
  EXPECT_TRUE(carController->canControl);
  runtime().RunSeconds(1.5f, kFrame);
  EXPECT_TRUE(carController->engineRunning);
  // Turned a quarter, the car is left with the character facing the car's way.
  car->transform().SetRotation(math::Euler(0, 135, 0));
  runtime().RunFrames(1, kFrame);
  player->GetOut();
  EXPECT_FALSE(Seated());
  EXPECT_TRUE(controller->Enabled());
  EXPECT_EQ(player->transform().Parent(), nullptr);
  EXPECT_NEAR(player->transform().LocalScale().x, 1, 1e-4f);
  EXPECT_NEAR(math::DeltaAngle(player->transform().EulerAngles().y, 135), 0, 0.5f);
  EXPECT_LT(math::Distance(player->transform().Position(), vehicle->getOutPosition->transform().Position()), 0.01f);
  EXPECT_LT(math::Dot(player->transform().Position() - car->transform().Position(), car->transform().Right()), -1.f);
  EXPECT_FALSE(carController->canControl);
  EXPECT_FALSE(carController->engineRunning);
}

// A bare body to get into: no camera rig of its own, no car controller, no driver model,
// no get-out point.
TEST_F(EnterExitTest, ABareVehicleGetsAGetOutPointOnItsLeftAndCarriesItsDriver) {
  auto* cart = GameObject::Create("Cart");
  cart->transform().SetPositionAndRotation({6, 0.5f, 6}, math::Euler(0, 90, 0));
  cart->AddComponent<Rigidbody>()->isKinematic = true;
  cart->AddComponent<BoxCollider>()->size = {1, 1, 2};
  auto* bare = cart->AddComponent<Zelmar_EnterExitVehicle>();
  runtime().RunFrames(1, kFrame);
  ASSERT_NE(bare->getOutPosition.Get(), nullptr);
  EXPECT_EQ(bare->getOutPosition->Name(), "Get Out Pos");
  EXPECT_EQ(bare->getOutPosition->transform().Parent(), &cart->transform());
  EXPECT_LT(math::Distance(bare->getOutPosition->transform().LocalPosition(), Vec3(-1.15f, 0, 0)), 1e-4f);
  EXPECT_EQ(bare->correspondingCamera.Get(), nullptr);

  player->GetIn(bare);
  ASSERT_EQ(player->inVehicle.Get(), bare);
  EXPECT_TRUE(player->transform().IsChildOf(cart->transform())) << "it never stays behind";
  cart->transform().SetPosition({8, 0.5f, 6});
  runtime().RunSeconds(1.1f, kFrame);
  EXPECT_LT(math::Distance(player->transform().Position(), cart->transform().Position()), 0.01f);
  player->GetOut();
  EXPECT_EQ(player->inVehicle.Get(), nullptr);
  EXPECT_LT(math::Distance(player->transform().Position(), bare->getOutPosition->transform().Position()), 0.01f);
}

}  // namespace
