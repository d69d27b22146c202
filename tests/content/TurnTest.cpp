// A player's hardest everyday input: full steering lock at city speed. Every car stays on
// its wheels through it.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/content/ContentTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace {

// Runs once per car index from 0 up to, but not including, kCars, so each car is reported as its
// own test.
class FullLockTurn : public ContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullLockTurn, AtCitySpeedKeepsTheCarOnItsWheels) {
  engine::GameObject* car = SpawnInCity(GetParam());
  ASSERT_NE(car, nullptr);
  auto* controller = car->GetComponent<game::Dravik_CarControllerV3>();
  ASSERT_NE(controller, nullptr);
  runtime().RunSeconds(1);
  controller->externalController = true;
  controller->StartEngine(true);
  controller->gasInput = 1;
  // Stops after 600 frames even if the car never reaches 40; such a car then has to pass the entry
  // check, which wants more than 35.
  for (int i = 0; i < 600 && controller->speed < 40; ++i) runtime().RunFrames(1);
  const float entry = controller->speed;
  const engine::Vec3 heading = car->transform().Forward();
  controller->gasInput = 0.3f;
  controller->steerInput = 1;
  float lowest = 1;
  for (int i = 0; i < 150; ++i) {
    runtime().RunFrames(1);
    // Keeps the worst lean of all 150 frames, so a car that tips and rights itself still fails. An
    // up.y of 0.9 is a lean of about 26 degrees.
    lowest = std::min(lowest, car->transform().Up().y);
  }
  EXPECT_GT(entry, 35.f);
  EXPECT_LT(glm::dot(heading, car->transform().Forward()), std::cos(glm::radians(30.f))) << "did not turn";
  EXPECT_GT(lowest, 0.9f) << "leaned over onto its side at " << entry << " km/h";
}

INSTANTIATE_TEST_SUITE_P(EveryIndex, FullLockTurn, ::testing::Range(0, kCars),
                         [](const auto& info) { return "Car" + std::to_string(info.param); });

}  // namespace
