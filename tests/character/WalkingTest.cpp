// The character on the city's ground: walking, running on stamina, jumping, rolling and
// crouching with the keyboard.
#include <cmath>

#include "tests/character/OnFootTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace {

using engine::KeyCode;
namespace math = engine::math;

TEST_F(OnFootTest, WalksTenMetresWhereTheCameraLooks) {
  ASSERT_TRUE(Enter());
  const engine::Vec3 start = Position();
  const engine::Vec3 look = rig->transform().Forward();
  Key(KeyCode::W, true);
  Run(8);
  EXPECT_NEAR(GroundSpeed(), 1.5f, 0.2f) << "walking: half the speed factor times 3 m/s";
  Key(KeyCode::W, false);
  Run(1);
  const engine::Vec3 moved = Position() - start;
  EXPECT_GT(math::Magnitude(moved), 10.f);
  EXPECT_GT(math::Dot(math::Normalized(engine::Vec3(moved.x, 0, moved.z)), math::Normalized(engine::Vec3(look.x, 0, look.z))), 0.95f);
  EXPECT_LT(GroundSpeed(), 0.2f) << "and stops when the key is let go";
  EXPECT_TRUE(player->IsGrounded);
  game::Dravik_CarControllerV3* car = game::Dravik_SceneManager::Instance()->activePlayerVehicle.Get();
  ASSERT_NE(car, nullptr);
  EXPECT_LT(math::Magnitude(car->GetComponent<engine::Rigidbody>()->Velocity()), 0.1f) << "the parked car ignores the keys";
}

TEST_F(OnFootTest, WithoutTheOptionThePlayerStartsSeatedInTheCar) {
  runtime().GetSystem<game::OnFootOption>().startOnFoot = false;
  ASSERT_TRUE(runtime().Scenes().LoadScene("City_v2"));
  Run(3);
  auto* seated = engine::FindObjectOfType<game::ThirdPersonController>(true);
  ASSERT_NE(seated, nullptr) << "every map holds the on-foot player";
  EXPECT_FALSE(seated->Enabled()) << "no walking in the seat";
  game::Dravik_CarControllerV3* car = game::Dravik_SceneManager::Instance()->activePlayerVehicle.Get();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(seated->transform().IsChildOf(car->transform()));
  EXPECT_TRUE(car->canControl);
  EXPECT_EQ(engine::FindObjectOfType<game::CamPivotController>(), nullptr);
  EXPECT_NE(game::Dravik_SceneManager::Instance()->activePlayerCamera.Get(), nullptr) << "the car's camera shows it";
}

}  // namespace

namespace {

TEST_F(OnFootTest, RunsOnStaminaUntilItEndsThenWalks) {
  ASSERT_TRUE(Enter());
  // Run held without a direction still runs forward.
  Key(KeyCode::LeftShift, true);
  Run(3);
  EXPECT_TRUE(player->IsRunning);
  EXPECT_NEAR(GroundSpeed(), 4.5f, 0.4f) << "running: a speed factor of 1.5 times 3 m/s";
  EXPECT_NEAR(abilities->RuningStamina, 100 - 8 * 3, 1.f);
  auto* slider = abilities->RuningStaminaSlider.Get();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->value(), abilities->RuningStamina) << "the bar shows it";
  Run(10);
  EXPECT_LE(abilities->RuningStamina, 0.f);
  EXPECT_FALSE(player->IsRunning);
  EXPECT_NEAR(GroundSpeed(), 1.5f, 0.3f) << "out of breath it walks on";
  Key(KeyCode::LeftShift, false);
  Run(5);
  EXPECT_NEAR(abilities->RuningStamina, 8 * 5, 1.5f) << "and gets its breath back";
}

}  // namespace

namespace {

// Stamina comes back at 8 per second whether on foot (the controller's) or seated with the
// controller off (the abilities' own), never both at once.
TEST_F(OnFootTest, StaminaReturnsAtOneRateOnFootAndSeated) {
  ASSERT_TRUE(Enter());
  for (bool seated : {false, true}) {
    SCOPED_TRACE(seated ? "seated" : "on foot");
    player->SetEnabled(!seated);
    abilities->RuningStamina = 50;
    Run(2);
    EXPECT_NEAR(abilities->RuningStamina, 66, 0.5f);
  }
}

}  // namespace

namespace {

// With root motion the walk clip carries the body: it stands still with no keys, and walks at
// the clip's own pace times RootMotionSpeed.
TEST_F(OnFootTest, WithRootMotionItStandsStillAndWalksAtTheClipsPace) {
  ASSERT_TRUE(Enter());
  player->RootMotion = true;
  Run(0.5f);
  const engine::Vec3 start = Position();
  Run(3);
  const engine::Vec3 drift = Position() - start;
  EXPECT_LT(std::sqrt(drift.x * drift.x + drift.z * drift.z), 0.05f) << "no keys, no drift";
  constexpr float kWalkClipSpeed = 1.45f;  // m/s, the generated walk's root speed
  for (const float factor : {1.f, 2.f}) {
    SCOPED_TRACE(factor);
    player->RootMotionSpeed = factor;
    Key(KeyCode::W, true);
    Run(4);
    EXPECT_NEAR(GroundSpeed(), kWalkClipSpeed * factor, 0.2f * factor);
    Key(KeyCode::W, false);
    Run(3);
    EXPECT_LT(GroundSpeed(), 0.05f);
  }
}

}  // namespace
