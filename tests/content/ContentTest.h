#pragma once
// Fixture for content tests: a fresh headless runtime with every engine component type
// and asset kind registered and data scenes installed, reading assets/ and the build's generated/.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

// The garage's cars: every index "CAR_Selected" can hold is below this.
constexpr int kCars = 25;

class ContentTest : public EngineTest {
 protected:
  ContentTest();
  // Loads a scene by name and fails the test, naming the logged reason, when it is refused.
  void LoadScene(const std::string& name);
  // Saves car `index` as the selected one and opens the city; the car its SpawnCar made, or
  // null (failing the test when the city has no SpawnCar).
  engine::GameObject* SpawnInCity(int index);
  // A file the generators wrote (relative to generated/).
  static std::filesystem::path Generated(const std::string& relative);
  static nlohmann::json ReadJson(const std::filesystem::path& file);
};
