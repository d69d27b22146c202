// Getting in and out of the player's car in City_v2, as a player does it: walk up to it,
// get in with E, drive off under the car's own camera and controls, stop, get out beside
// it and walk away.
#include <cmath>

#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/core/Find.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/character/OnFootTest.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicles/enterexit/Zelmar_EnterExitManager.h"

namespace {

using engine::KeyCode;
using engine::Vec3;
namespace math = engine::math;
using Canvas = game::Zelmar_EnterExitCharacterUICanvas;

// Adds camera-relative walking and two checks of the screen layout to the on-foot fixture. The
// canvas and manager pointers start null and are looked up once the scene is loaded, so the layout
// checks must not run before that.
class EnterExitScenarioTest : public OnFootTest {
 protected:
  // Drops the height and restores unit length, so a camera pitched down does not weaken its
  // forward direction: at 60 degrees down the level part is 0.5 long and is scaled back to 1.
  static Vec3 Flat(Vec3 v) { return math::Normalized(Vec3(v.x, 0, v.z)); }
  // The walking key whose direction, as the camera sees it, points most along `direction`.
  KeyCode KeyToward(Vec3 direction) const {
    // Takes the key with the largest dot product. With the goal 30 degrees to the right of the
    // view, W scores 0.87 and D 0.5, so W wins. The four directions are 90 degrees apart, so the
    // choice is at most 45 degrees off. The camera is read at the time of the call, so a key
    // chosen earlier may be wrong once the view has turned.
    const engine::Transform& camera = player->MainCamera->transform();
    const std::pair<KeyCode, Vec3> keys[] = {{KeyCode::W, Flat(camera.Forward())},
                                             {KeyCode::S, -Flat(camera.Forward())},
                                             {KeyCode::D, Flat(camera.Right())},
                                             {KeyCode::A, -Flat(camera.Right())}};
    KeyCode best = KeyCode::W;
    // Below -1, the lowest dot product of two unit vectors, so the first key is always accepted.
    float bestDot = -2;
    for (const auto& [key, way] : keys) {
      if (const float d = math::Dot(way, Flat(direction)); d > bestDot) bestDot = d, best = key;
    }
    return best;
  }
  bool OnFootLayout() const {
    return canvas->displayType == Canvas::OnFoot && canvas->UisOnFoot->ActiveSelf() && !canvas->UisInVehicle->ActiveSelf() &&
           canvas->TpsCamera->ActiveSelf();
  }
  // Not simply the negation of OnFootLayout: a canvas that has flipped only some of its parts
  // fails both checks.
  bool DrivingLayout() const {
    return canvas->displayType == Canvas::InVehicle && !canvas->UisOnFoot->ActiveSelf() &&
           canvas->UisInVehicle->ActiveSelf() && !canvas->TpsCamera->ActiveSelf();
  }

  game::Zelmar_EnterExitManager* manager = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(EnterExitScenarioTest, WalksUpGetsInDrivesFiftyMetresGetsOutAndWalksAway) {
  // No traffic: a passing car could nudge the parked car the test watches stay put.
  game::DATA::SetInt(game::SavedKeys::kTrafficState, 0);
  ASSERT_TRUE(Enter());
  manager = engine::FindObjectOfType<game::Zelmar_EnterExitManager>();
  canvas = engine::FindObjectOfType<Canvas>();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(canvas, nullptr);
  // Kept for the whole test, because the registry's active vehicle is null after getting out and
  // could not lead back to the car.
  game::Dravik_CarControllerV3* car = game::Dravik_SceneManager::Find()->activePlayerVehicle.Get();
  ASSERT_NE(car, nullptr);
  auto* rig = engine::FindObjectOfType<game::Dravik_Camera>(true);
  ASSERT_NE(rig, nullptr);
  EXPECT_TRUE(OnFootLayout());
  EXPECT_FALSE(car->canControl);
  EXPECT_FALSE(rig->isRendering) << "the car's camera waits for its driver";

  // Nothing in reach: E does nothing.
  Tap(KeyCode::E);
  // Long enough for a delayed boarding to show up as well as an immediate one.
  Run(1.2f);
  EXPECT_TRUE(player->Enabled());
  EXPECT_FALSE(manager->showGui);
  EXPECT_FALSE(player->transform().IsChildOf(car->transform())) << "still standing in the street";

  // Walk to the car until the enter button shows.
  const KeyCode toCar = KeyToward(car->transform().Position() - Position());
  Key(toCar, true);
  // Stops at the first frame that shows the button, or after 480 frames; the assertion after the
  // loop tells the two apart.
  for (int i = 0; i < 8 * 60 && !manager->showGui; ++i) runtime().RunFrames(1, kFrame);
  Key(toCar, false);
  ASSERT_TRUE(manager->showGui) << "the button shows with the car in reach";
  EXPECT_TRUE(manager->enterButton->ActiveSelf());
  // The car in reach has to be the registered one, or the later checks would watch a different car
  // from the one boarded.
  EXPECT_EQ(manager->targetVehicle->gameObject().GetComponent<game::Dravik_CarControllerV3>(), car);

  Tap(KeyCode::E);
  Run(0.5f);
  EXPECT_FALSE(player->Enabled()) << "the walking controller is off in the seat";
  EXPECT_TRUE(player->Body->isKinematic);
  EXPECT_TRUE(DrivingLayout()) << "the canvas flips to the driving controls";
  EXPECT_TRUE(rig->isRendering);
  EXPECT_EQ(rig->playerCar(), car) << "the car's camera follows it";
  EXPECT_TRUE(car->canControl);
  EXPECT_EQ(game::Dravik_SceneManager::Find()->activePlayerVehicle.Get(), car);
  auto* seat = car->GetComponent<game::Zelmar_EnterExitVehicle>();
  ASSERT_NE(seat, nullptr);
  // Position is compared with the seat's SPINE point, not with the car's origin.
  EXPECT_LT(math::Distance(Position(), seat->SPINE->transform().Position()), 0.01f) << "seated";

  // Drive off with the car's own keys; the character rides along.
  const Vec3 start = car->transform().Position();
  Key(KeyCode::W, true);
  // Measures the straight line from the start, not the path driven, so going round in circles
  // would not count. The loop gives up after 1800 frames, and the distance check below catches
  // that.
  for (int i = 0; i < 30 * 60 && math::Distance(car->transform().Position(), start) < 50; ++i) runtime().RunFrames(1, kFrame);
  Key(KeyCode::W, false);
  EXPECT_GE(math::Distance(car->transform().Position(), start), 50.f);
  EXPECT_TRUE(car->engineRunning);
  EXPECT_LT(math::Distance(Position(), seat->SPINE->transform().Position()), 0.05f) << "the driver went along";
  Key(KeyCode::Space, true);
  Run(4);
  Key(KeyCode::Space, false);
  // Getting out is refused above 20 km/h, so a car still rolling faster fails here and not as a
  // puzzling refusal after E.
  ASSERT_LT(seat->speed, 20.f);

  Tap(KeyCode::E);
  Run(0.5f);
  EXPECT_TRUE(player->Enabled());
  EXPECT_FALSE(player->Body->isKinematic);
  EXPECT_EQ(player->transform().Parent(), nullptr);
  EXPECT_TRUE(OnFootLayout()) << "the canvas flips back";
  EXPECT_FALSE(rig->isRendering);
  EXPECT_FALSE(car->canControl);
  EXPECT_FALSE(car->engineRunning);
  EXPECT_EQ(game::Dravik_SceneManager::Find()->activePlayerVehicle.Get(), nullptr);
  // Taken before the walk, so that it serves both as the origin for the character's offset and as
  // the mark the parked car is later held to.
  const Vec3 carAt = car->transform().Position();
  const Vec3 out = Position() - carAt;
  // The dot product with the car's right is the sideways offset in metres: below -0.9 means more
  // than 0.9 m to the left. The next check drops the height, so a difference in level between car
  // and street does not count.
  EXPECT_LT(math::Dot(out, car->transform().Right()), -0.9f) << "out on the driver's side, the car's left";
  EXPECT_LT(math::Magnitude(Vec3(out.x, 0, out.z)), 2.5f) << "beside it";
  Run(1);
  EXPECT_TRUE(player->IsGrounded) << "on its feet";

  // Chosen afresh, since the camera may face another way than it did on the walk to the car.
  const KeyCode away = KeyToward(-car->transform().Right());
  Key(away, true);
  Run(3);
  Key(away, false);
  // The gain is counted from where the character got out: starting 1.5 m from the car, it must end
  // more than 4.5 m away.
  EXPECT_GT(math::Distance(Position(), carAt), math::Magnitude(out) + 3) << "and walks away";
  EXPECT_LT(math::Distance(car->transform().Position(), carAt), 0.5f) << "the car stays put";
}

}  // namespace

namespace {

TEST_F(EnterExitScenarioTest, StartsSeatedAndDyingInTheSeatGetsOutToDieOnFoot) {
  // Set before the scene loads, because it decides how the scene starts. This test loads City_v2
  // itself and so has to find the player and canvas on its own; manager stays null.
  runtime().GetSystem<game::OnFootOption>().startOnFoot = false;
  ASSERT_TRUE(runtime().Scenes().LoadScene("City_v2"));
  Run(3);
  player = engine::FindObjectOfType<game::ThirdPersonController>(true);
  canvas = engine::FindObjectOfType<Canvas>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(canvas, nullptr);
  game::Dravik_CarControllerV3* car = game::Dravik_SceneManager::Find()->activePlayerVehicle.Get();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(DrivingLayout());
  EXPECT_TRUE(player->transform().IsChildOf(car->transform()));
  EXPECT_TRUE(car->engineRunning);

  // Sent by method name to the character's object while it is still a child of the car, so death
  // has to trigger the getting out without any key press.
  player->gameObject().SendMessage("SetHealth", 0.f);
  Run(0.5f);
  EXPECT_EQ(player->transform().Parent(), nullptr) << "put out of the car";
  EXPECT_TRUE(OnFootLayout());
  // Read together with the null parent and the on-foot layout: being dead is not enough if the
  // body is still in the seat.
  EXPECT_TRUE(player->IsDead) << "and dies on foot";
  EXPECT_FALSE(car->canControl);
}

}  // namespace
