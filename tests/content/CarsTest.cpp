// Every car the garage can select exists as a template, reads as a car, and stands on its
// four wheels where the city spawns it.
#include <cmath>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/ContentTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace {

std::string CarName(int index) { return "Cars/Car" + std::to_string(index); }

// A price is text made of digits and grouping commas. "12,500" passes both checks, a lone ","
// fails the first for lack of a digit, and a currency sign or a space fails the second.
TEST_F(ContentTest, CatalogNamesAndPricesEveryCar) {
  const auto catalog = ReadJson(Generated("catalog/Cars.json"));
  ASSERT_TRUE(catalog.is_array());
  ASSERT_EQ(catalog.size(), static_cast<size_t>(kCars));
  for (int i = 0; i < kCars; ++i) {
    const auto& car = catalog[static_cast<size_t>(i)];
    // A car's place in the array is its index, and the template name has to follow from the same
    // number.
    EXPECT_EQ(car["index"], i);
    EXPECT_EQ(car["template"], CarName(i));
    EXPECT_FALSE(car["name"].get<std::string>().empty());
    const std::string price = car["price"];
    EXPECT_NE(price.find_first_of("0123456789"), std::string::npos) << price;
    EXPECT_EQ(price.find_first_not_of("0123456789,"), std::string::npos) << price;
  }
}

TEST_F(ContentTest, EveryCarTemplateIsATaggedBodyOnFourWheels) {
  for (int i = 0; i < kCars; ++i) {
    SCOPED_TRACE(CarName(i));
    engine::GameObject* prototype = engine::Templates::Load(CarName(i));
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(prototype->CompareTag("Player"));
    ASSERT_NE(prototype->GetComponent<engine::Rigidbody>(), nullptr);
    // The wheel count is exact, while the renderer count below is only a lower limit, so a car may
    // be built of more pieces.
    ASSERT_EQ(prototype->GetComponentsInChildren<engine::WheelCollider>(true).size(), 4u);
    EXPECT_GE(prototype->GetComponentsInChildren<engine::MeshRenderer>(true).size(), 12u);
  }
}

// The city's SpawnCar makes the saved car; each one settles on its springs and drives off.
class SelectableCar : public ContentTest, public ::testing::WithParamInterface<int> {};

// The order matters: the car first gets two seconds to settle, is judged at rest, and only then
// gets the throttle, so the bounce of the spawn does not enter the driving figures.
TEST_P(SelectableCar, SpawnsInTheCityStandsOnItsWheelsAndDrivesOff) {
  const int i = GetParam();
  engine::GameObject* car = SpawnInCity(i);
  ASSERT_NE(car, nullptr);
  // Only the start of the name is compared, so a suffix added to the spawned copy does no harm.
  EXPECT_EQ(car->Name().rfind("Car" + std::to_string(i), 0), 0u) << car->Name();
  engine::GameObject* spawn = engine::GameObject::Find("SpawnPoint");
  ASSERT_NE(spawn, nullptr);
  const engine::Vec3 at = spawn->transform().Position();
  runtime().RunSeconds(2);
  for (auto* wheel : car->GetComponentsInChildren<engine::WheelCollider>()) EXPECT_TRUE(wheel->isGrounded());
  auto* body = car->GetComponent<engine::Rigidbody>();
  EXPECT_LT(glm::length(body->Velocity()), 0.1f) << "still moving after 2 s";
  EXPECT_GT(car->transform().Up().y, 0.99f) << "not upright";
  // Resting on its springs: the body is clear of the road, not sitting on it.
  engine::Transform* hull = car->transform().Find("Colliders/Body");
  ASSERT_NE(hull, nullptr);
  // The sum takes the road to lie 0.3 m below the spawn point and asks for 8 cm of air above it.
  // With the spawn point at 0.3 m, the lowest point of the hull must be higher than 0.08 m.
  EXPECT_GT(hull->gameObject().GetComponent<engine::Collider>()->BoundsMin().y, at.y - 0.3f + 0.08f);
  EXPECT_NEAR(car->transform().Position().x, at.x, 0.05f) << "rolled sideways";
  // Full throttle up the avenue: it gets going, straight ahead and upright.
  auto* controller = car->GetComponent<game::Dravik_CarControllerV3>();
  ASSERT_NE(controller, nullptr);
  controller->externalController = true;
  controller->StartEngine(true);
  controller->gasInput = 1;
  // Measured from where the car came to rest, not from the spawn point.
  const engine::Vec3 from = car->transform().Position();
  runtime().RunSeconds(4);
  const engine::Vec3 moved = car->transform().Position() - from;
  EXPECT_GT(controller->speed, 30.0f);
  // The dot product keeps only the part of the movement along the spawn point's heading, so
  // sliding sideways adds nothing and driving backwards counts as negative.
  EXPECT_GT(glm::dot(moved, spawn->transform().Forward()), 15.0f);
  // World X serves as the sideways direction here, which holds as long as the spawn point faces
  // along Z.
  EXPECT_LT(std::fabs(moved.x), 2.0f) << "pulls to one side";
  EXPECT_GT(car->transform().Up().y, 0.95f) << "not upright";
}

// The range excludes its end, giving 0 to kCars - 1. The generator names the cases Car0, Car1 and
// so on, so one car can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(EveryIndex, SelectableCar, ::testing::Range(0, kCars),
                         [](const auto& info) { return "Car" + std::to_string(info.param); });

}  // namespace
