// Getting into the tank through its zone and out again (only once it has all but stopped,
// and when the crew dies inside, whatever vehicle the shared exit button served last),
// its camera following it and never left inside a wall, and the tank driven by its
// on-screen stick.
#include <cmath>
#include <memory>

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/tank/TankFixture.h"
#include "vehicles/boarding/EnterChoperButton.h"
#include "vehicles/boarding/EnterExitTank.h"
#include "vehicles/tank/Tormund_MainCamera.h"
#include "vehicles/tank/Tormund_ProtectCameraFromWallClip.h"
#include "vehicles/tank/Tormund_Settings.h"
#include "vehicles/tank/Tormund_UIDragController.h"
#include "vehicles/tank/Tormund_UIJoystickController.h"
#include "vehicles/tankgun/Tormund_TankGunController.h"

namespace {

using engine::KeyCode;
using engine::Vec2;
using engine::Vec3;
namespace math = engine::math;

// Shared ground for the boarding tests. Crew() has to run and return true before the other helpers
// are used, because it sets zone, player and canvas, which they dereference unchecked.
class TankBoardingTest : public TankFixture {
 protected:
  // The character a few metres beside the parked tank, inside its zone.
  bool Crew() {
    auto* canvasObject = engine::GameObject::Create("EnterExit");
    canvas = canvasObject->AddComponent<game::Zelmar_EnterExitCharacterUICanvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    if (Park(Vec3(0, 0.05f, 0), false) == nullptr) return false;
    engine::GameObject* prototype = engine::Templates::Load("Characters/ThirdPersonPlayer");
    if (prototype == nullptr) return false;
    engine::GameObject* copy = engine::Instantiate(*prototype, Vec3(-2.4f, 0.05f, 0), math::Identity());
    player = copy->GetComponentInChildren<game::ThirdPersonController>();
    if (player == nullptr) return false;
    zone = tank->GetComponent<game::EnterExitTank>();
    if (zone == nullptr) return false;
    // The character and the canvas are made here, so the zone is handed both before the first
    // frame runs.
    zone->Player = &player->gameObject();
    zone->Zelmar = canvas;
    // Half a second of frames lets the zone find the character inside it; the tests expect the
    // enter button to be showing as soon as Crew() returns.
    Run(0.5f);
    return true;
  }
  // Null when the zone has no such button or the object lacks the component.
  game::EnterChoperButton* Button(bool enter) const {
    engine::GameObject* button = enter ? zone->TankEnterButton.Get() : zone->TankExitButton.Get();
    return button ? button->GetComponent<game::EnterChoperButton>() : nullptr;
  }
  // All four signs must agree: the canvas flag, the tank's controller on, the character parented
  // under the tank and its own controller off. A boarding that got only halfway therefore counts
  // as not inside.
  bool Inside() const {
    return canvas->EnteredTank && tank->Enabled() && player->transform().IsChildOf(tank->transform()) &&
           !player->Enabled();
  }
  game::Tormund_MainCamera* Camera() const {
    return zone->Tank_Camera ? zone->Tank_Camera->GetComponent<game::Tormund_MainCamera>() : nullptr;
  }
  // Brakes with S and lets go as soon as the speed is down to 0.5, since S held on at a crawl
  // would arm reverse and back the tank up. Fifteen seconds is only the upper limit and running
  // out of it is not reported, so the caller checks the speed itself.
  void StopDead() {
    Key(KeyCode::S, true);
    RunUntil(15, [&] { return tank->speed <= 0.5f; });
    Key(KeyCode::S, false);
    Run(0.5f);
  }

  game::EnterExitTank* zone = nullptr;
};

TEST_F(TankBoardingTest, GetsInThroughTheZoneAndOutOnlyOnceStopped) {
  ASSERT_TRUE(Crew());
  ASSERT_FALSE(tank->Enabled()) << "a parked tank's controller is off";
  auto* gun = tank->GetComponent<game::Tormund_TankGunController>();
  ASSERT_NE(gun, nullptr);
  EXPECT_FALSE(gun->Enabled()) << "and so is its gun";
  ASSERT_TRUE(zone->TankEnterButton->ActiveSelf()) << "the enter button shows in the zone";
  Button(true)->Press();
  Run(0.2f);
  ASSERT_TRUE(Inside());
  EXPECT_TRUE(gun->Enabled());
  EXPECT_FALSE(zone->TankEnterButton->ActiveSelf());
  EXPECT_TRUE(zone->Tank_Ui->ActiveSelf());
  EXPECT_FALSE(player->transform().Find("Body")->gameObject().ActiveSelf()) << "hidden inside the hull";
  ASSERT_NE(Camera(), nullptr);
  EXPECT_TRUE(zone->Tank_Camera->ActiveSelf());
  EXPECT_EQ(Camera()->currentTank(), &tank->gameObject());

  // Under way the exit button does nothing.
  Key(KeyCode::W, true);
  // Long enough to be clearly under way; the assertion on speed below keeps the refused exit from
  // passing merely because the tank never moved.
  Run(3);
  Key(KeyCode::W, false);
  ASSERT_GT(tank->speed, 5);
  Button(false)->Press();
  Run(0.1f);
  EXPECT_TRUE(Inside()) << "still inside at speed";

  StopDead();
  ASSERT_LT(tank->speed, 1);
  Button(false)->Press();
  Run(0.2f);
  EXPECT_FALSE(canvas->EnteredTank);
  EXPECT_FALSE(tank->Enabled());
  EXPECT_FALSE(gun->Enabled());
  EXPECT_TRUE(player->Enabled());
  EXPECT_FALSE(player->transform().IsChildOf(tank->transform()));
  // Body was showing before boarding and Mobile was not. Checking both catches an exit that simply
  // switches on all the character's children instead of putting back what it had hidden.
  EXPECT_TRUE(player->transform().Find("Body")->gameObject().ActiveSelf());
  EXPECT_FALSE(player->transform().Find("Mobile")->gameObject().ActiveSelf()) << "what was hidden stays hidden";
  EXPECT_LT(math::Distance(player->transform().Position(), zone->GetOutPos->transform().Position()), 0.5f);
  EXPECT_FALSE(zone->Tank_Ui->ActiveSelf());
  EXPECT_FALSE(zone->Tank_Camera->ActiveSelf());
  // One wheel from each track stands for the rest: the first on the left and the last on the
  // right. Leftover motor torque would let the empty tank creep away.
  for (const auto* wheel : {&tank->wheelColliders_L().front(), &tank->wheelColliders_R().back()})
    EXPECT_EQ((*wheel)->wheelCollider()->motorTorque, 0) << "left alone it holds still";
}

TEST_F(TankBoardingTest, DyingInsidePutsTheCrewOutWhateverTheSharedButtonLastServed) {
  ASSERT_TRUE(Crew());
  Button(true)->Press();
  Run(0.2f);
  ASSERT_TRUE(Inside());
  // A helicopter ride since has left its own text on the shared exit button.
  Button(false)->WhatVhicle = "chopper";
  auto* abilities = player->GetComponent<game::PlayerAbillitys>();
  ASSERT_NE(abilities, nullptr);
  // Nobody presses the exit button here: health at zero has to bring the crew out by itself within
  // the next 0.2 seconds.
  abilities->Health = 0;
  Run(0.2f);
  EXPECT_FALSE(canvas->EnteredTank);
  EXPECT_FALSE(tank->Enabled());
  EXPECT_FALSE(player->transform().IsChildOf(tank->transform()));
}

TEST_F(TankBoardingTest, TheOrbitCameraIsNeverLeftInsideAWall) {
  ASSERT_TRUE(Crew());
  Button(true)->Press();
  Run(0.5f);
  game::Tormund_MainCamera* camera = Camera();
  ASSERT_NE(camera, nullptr);
  ASSERT_EQ(camera->cameraMode, game::Tormund_MainCamera::CameraMode::ORBIT);
  const auto* guard = camera->GetComponent<game::Tormund_ProtectCameraFromWallClip>();
  ASSERT_NE(guard, nullptr);
  // Distance from the lens itself to the pivot it orbits, measured anew at each call. The value
  // taken before the wall exists is the yardstick for both the pull-in and the return.
  const auto out = [&] { return math::Distance(camera->cam()->transform().Position(), camera->pivotObject()->transform().Position()); };
  const float full = out();
  EXPECT_GT(full, 10) << "out at its orbit";
  EXPECT_FALSE(guard->protecting());

  // A wall behind the tank: the camera comes in before it and never ends up in or beyond it.
  auto* wall = Box("Wall", {0, 5, -7}, {40, 10, 1});
  const auto* box = wall->GetComponent<engine::BoxCollider>();
  bool inside = false, pulledIn = false;
  for (int i = 0; i < 120; ++i) {
    runtime().RunFrames(1, kFrame);
    const Vec3 at = camera->cam()->transform().Position();
    // The wall is 1 m thick and centred on z -7, so its near face lies at -7 + 0.5 = -6.5. The z
    // test also catches a camera that jumped right through or over the wall, which Contains()
    // alone would miss. Results are gathered on each of the 120 frames, so a single bad frame
    // fails the test.
    inside = inside || box->Contains(at) || at.z < -6.5f;
    pulledIn = pulledIn || guard->protecting();
  }
  EXPECT_FALSE(inside);
  EXPECT_TRUE(pulledIn);
  EXPECT_LT(out(), full - 1);

  // The wall gone, it eases back out.
  engine::Destroy(wall);
  Run(2);
  EXPECT_FALSE(guard->protecting());
  EXPECT_NEAR(out(), full, 0.3f);

  // No sight on this tank's camera? It has one: the change goes to it and back.
  camera->ChangeCamera();
  EXPECT_EQ(camera->cameraMode, game::Tormund_MainCamera::CameraMode::FPS);
  camera->ChangeCamera();
  EXPECT_EQ(camera->cameraMode, game::Tormund_MainCamera::CameraMode::ORBIT);
}

// The boarding fixture with the control type switched to Mobile, for tests that steer by the
// on-screen stick.
class TankStickTest : public TankBoardingTest {
 protected:
  // Runs before the test body, so the settings are in place by the time Crew() parks the tank.
  void SetUp() override {
    auto settings = std::make_shared<game::Tormund_Settings>();
    settings->controllerType = game::Tormund_Settings::ControllerType::Mobile;
    game::Tormund_Settings::SetInstance(settings);
  }
};

TEST_F(TankStickTest, TheStickGivesItsOffsetOverTheRangeSpringsBackAndDrivesTheTank) {
  ASSERT_TRUE(Crew());
  Button(true)->Press();
  Run(0.5f);
  // The path is looked up before gameObject() is called on the result, so a missing knob fails the
  // assertion below instead of dereferencing null.
  engine::GameObject* knobObject = zone->Tank_Ui->transform().Find("Panel/MobileControllers/ControlStick/Knob")
                                       ? &zone->Tank_Ui->transform().Find("Panel/MobileControllers/ControlStick/Knob")->gameObject()
                                       : nullptr;
  ASSERT_NE(knobObject, nullptr);
  ASSERT_TRUE(knobObject->ActiveInHierarchy()) << "the sticks show with on-screen control";
  auto* stick = knobObject->GetComponent<game::Tormund_UIJoystickController>();
  const auto* ring = engine::RectTransform::Of(*knobObject)->ParentRect();
  // Taken before the first touch, as the position the knob must spring back to after each release.
  const Vec2 rest = engine::RectTransform::Of(*knobObject)->anchoredPosition();
  engine::UiTestDriver driver(runtime(), kFrame);
  // Worked out once with the knob at rest. It stays right as the touch-down point for all the
  // cases because each one ends with the knob back in place.
  const Vec2 centre = engine::UiTestDriver::ScreenCentre(*knobObject);
  // Offsets in the ring's own units; the range is 80.
  struct Case {
    Vec2 offset;
    float horizontal, vertical;
  };
  // Each axis is the offset divided by 80 and held within -1 to 1 on its own: 40 gives 0.5, and
  // -20 and 60 give -0.25 and 0.75. The offset (200, 120) tells the two ways of limiting apart:
  // per axis it gives 1 and 1, while shortening the whole vector would give about 0.86 and 0.51.
  const Case cases[] = {{{40, 0}, 0.5f, 0}, {{0, -80}, 0, -1}, {{200, 120}, 1, 1}, {{-20, 60}, -0.25f, 0.75f}};
  for (const Case& c : cases) {
    driver.Down(0, centre);
    // The press gets a frame of its own, so that the move after it arrives as a drag of a knob
    // already held.
    driver.Frame();
    driver.Move(0, ring->LocalPointToScreenPoint(ring->rect().Center() + c.offset));
    driver.Frame();
    EXPECT_NEAR(stick->horizontal, c.horizontal, 0.02f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(stick->vertical, c.vertical, 0.02f) << c.offset.x << "," << c.offset.y;
    driver.Up(0, ring->LocalPointToScreenPoint(ring->rect().Center() + c.offset));
    driver.Frame();
    // Exactly zero one frame after release, with no tolerance: any remainder would go on driving
    // the tank.
    EXPECT_EQ(stick->horizontal, 0);
    EXPECT_EQ(stick->vertical, 0);
    const Vec2 back = engine::RectTransform::Of(*knobObject)->anchoredPosition() - rest;
    EXPECT_NEAR(std::abs(back.x) + std::abs(back.y), 0, 1e-3f) << "the knob is back where it rests";
  }

  // Held forward the tank drives on.
  const Vec3 start = Position();
  driver.Down(0, centre);
  driver.Frame();
  // The full range straight up, which reads as vertical 1. The finger then stays put, so the stick
  // has to keep its value through 180 frames without further moves.
  driver.Move(0, ring->LocalPointToScreenPoint(ring->rect().Center() + Vec2(0, 80)));
  for (int i = 0; i < 180; ++i) driver.Frame();
  EXPECT_GT(tank->speed, 15);
  EXPECT_GT(math::Distance(Position(), start), 10);
  driver.Up(0, ring->LocalPointToScreenPoint(ring->rect().Center() + Vec2(0, 80)));
  driver.Frame();
}

}  // namespace

namespace {

// The drag area turns the view by how far the finger moves, unlike the stick, which holds a value
// for as long as it is held off centre.
TEST_F(TankBoardingTest, AFlickOnTheDragAreaTurnsTheViewOnceAndThenItsValuesReturnToZero) {
  ASSERT_TRUE(Crew());
  Button(true)->Press();
  Run(0.5f);
  game::Tormund_MainCamera* camera = Camera();
  ASSERT_NE(camera, nullptr);
  engine::GameObject* area = &zone->Tank_Ui->transform().Find("Panel/DragArea")->gameObject();
  auto* drag = area->GetComponent<game::Tormund_UIDragController>();
  ASSERT_NE(drag, nullptr);
  engine::UiTestDriver driver(runtime(), kFrame);
  // Low on the left, clear of the buttons and sticks.
  const Vec2 from(200, 400);
  const float before = camera->orbitX;
  driver.Down(0, from);
  driver.Frame();
  // Five steps of 8, one per frame, add up to 40. The release below is at that same point, so
  // lifting the finger adds no movement of its own.
  for (int i = 1; i <= 5; ++i) {
    driver.Move(0, from + Vec2(8.f * static_cast<float>(i), 0));
    driver.Frame();
  }
  EXPECT_TRUE(drag->pressing);
  EXPECT_GT(camera->orbitX, before) << "dragged right, the view turns right";
  driver.Up(0, from + Vec2(40, 0));
  driver.Frame();
  // Leaves time for the drag values to fall to zero and the view to come to rest before its angle
  // is taken as settled.
  Run(0.5f);
  EXPECT_FALSE(drag->pressing);
  EXPECT_EQ(drag->horizontal, 0);
  EXPECT_EQ(drag->vertical, 0);
  const float settled = camera->orbitX;
  Run(1);
  // Compared exactly, because even a small leftover drag value would keep adding to the angle over
  // this further second.
  EXPECT_EQ(camera->orbitX, settled) << "no spin after the finger has gone";
}

}  // namespace
