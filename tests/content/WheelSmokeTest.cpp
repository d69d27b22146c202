// The tuning store's wheel smoke colour on a generated car: every ground effect of every
// wheel takes it, keeping its own alpha, and it is saved and restored under the car's name.
#include "engine/render/ParticleSystem.h"
#include "tests/content/ContentTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/customization/Dravik_Customization.h"

namespace {

using game::Dravik_Customization;

TEST_F(ContentTest, WheelSmokeColourReachesEveryGroundEffectAndIsKept) {
  engine::GameObject* object = SpawnInCity(2);
  ASSERT_NE(object, nullptr);
  auto* car = object->GetComponent<game::Dravik_CarControllerV3>();
  runtime().RunFrames(2);
  std::vector<engine::ParticleSystem*> effects;
  std::vector<float> alphas;
  for (auto* wheel : object->GetComponentsInChildren<game::Dravik_WheelCollider>(true)) {
    for (const auto& particles : wheel->GroundParticles()) {
      if (!particles) continue;
      effects.push_back(particles.Get());
      alphas.push_back(particles->startColor.a);
    }
  }
  ASSERT_FALSE(effects.empty());
  Dravik_Customization::SetSmokeColor(car, 7, {0.9f, 0.2f, 0.6f, 0.1f});
  for (size_t i = 0; i < effects.size(); ++i) {
    EXPECT_FLOAT_EQ(effects[i]->startColor.g, 0.2f);
    EXPECT_FLOAT_EQ(effects[i]->startColor.a, alphas[i]) << "its own alpha stays";
  }
  Dravik_Customization::SaveStats(car);
  Dravik_Customization::SetSmokeColor(car, 0, engine::Color::White());
  Dravik_Customization::LoadStats(car);
  EXPECT_FLOAT_EQ(effects.back()->startColor.b, 0.6f);
}

}  // namespace
