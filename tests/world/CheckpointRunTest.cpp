// The city's checkpoint course: only the current gate stands, the arrow over the car points
// at it, the gates are taken in order, and after the last one gate and arrow are gone.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/world/CityRun.h"
#include "world/race/CheckpointController.h"

namespace {

using engine::Vec3;

TEST_F(CityRun, TheFourteenGatesAreDrivenInOrderWithTheArrowOnTheNext) {
  ASSERT_TRUE(Enter());
  game::Dravik_CarControllerV3& car = *Car();
  std::vector<std::string> gates;
  for (int i = 0; i < 14; ++i) gates.push_back("Activities/CheckpointRun/Gate_" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  ASSERT_NE(At(gates.back()), nullptr);
  EXPECT_EQ(At("Activities/CheckpointRun")->transform().ChildCount(), 14);
  const auto arrowPointsAt = [&](const std::string& gate) {
    const engine::Transform& arrow = At("Activities/CheckpointArrow")->transform();
    Vec3 to = At(gate)->transform().Position() - arrow.Position();
    to.y = 0;
    return glm::dot(glm::normalize(to), arrow.Forward()) > 0.99f;
  };

  // A later gate is not there to be taken out of order.
  const engine::Transform& third = At(gates[2])->transform();
  Place(car, third.Position() + Vec3(0, 0.5f, 0) - third.Forward() * 10.f, third.EulerAngles().y, third.Forward() * 10.f);
  Run(2);
  EXPECT_EQ(engine::FindObjectOfType<game::CheckpointController>()->CurrentIndex(), 0);

  for (size_t i = 0; i < gates.size(); ++i) {
    for (size_t j = 0; j < gates.size(); ++j) EXPECT_EQ(Shown(gates[j]), j == i) << "at gate " << i << ", gate " << j;
    EXPECT_TRUE(arrowPointsAt(gates[i])) << "gate " << i;
    // Drive through the gate along its heading.
    const engine::Transform& gate = At(gates[i])->transform();
    Place(car, gate.Position() + Vec3(0, 0.5f, 0) - gate.Forward() * 8.f, gate.EulerAngles().y, gate.Forward() * 10.f);
    Run(1.5f);
  }
  for (const std::string& gate : gates) EXPECT_FALSE(Shown(gate));
  EXPECT_FALSE(Shown("Activities/CheckpointArrow"));
  EXPECT_EQ(engine::FindObjectOfType<game::CheckpointController>()->CurrentIndex(), 14);
}

}  // namespace
