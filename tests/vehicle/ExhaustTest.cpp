// Backfire flames of the test car's exhaust, driven with the keyboard on a flat map.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/fx/Dravik_Exhaust.h"

namespace {

using engine::KeyCode;
using game::Dravik_CarControllerV3;
using game::Dravik_Exhaust;

// Car() has to run before exhaust_ is used; it then points at the exhaust of the spawned car, not
// at the one built on the template.
class ExhaustTest : public VehicleTest {
 protected:
  ExhaustTest() { FlatMap(6000); }

  // The test car with one exhaust at the back: a flame and a light in it.
  Dravik_CarControllerV3* Car(bool nitro = false) {
    // Everything is set on the template before the spawn, nitro included, because the live car is
    // made from it.
    Dravik_CarControllerV3* tpl = CarTemplate();
    tpl->useNOS = nitro;
    engine::Scene& store = runtime().TemplateStore();
    engine::GameObject* pipe = store.CreateObject("Exhaust", &tpl->gameObject());
    pipe->transform().SetLocalPosition({0.5f, 0.3f, -2.2f});
    // The half turn points the pipe's forward axis out behind the car.
    pipe->transform().SetLocalEulerAngles({0, 180, 0});
    engine::GameObject* flame = store.CreateObject("Flame", pipe);
    auto* particles = flame->AddComponent<engine::ParticleSystem>();
    store.CreateObject("FlameLight", flame)->AddComponent<engine::Light>();
    pipe->AddComponent<Dravik_Exhaust>()->flame = particles;
    Dravik_CarControllerV3* car =
        game::Dravik::SpawnDravik(*tpl, {0, 0.45f, -2900}, {1, 0, 0, 0}, true, true, true);
    Seconds(1);
    // The search starts from the spawned car, since pipe above still belongs to the template.
    exhaust_ = car->GetComponentInChildren<Dravik_Exhaust>();
    return car;
  }

  Dravik_Exhaust* exhaust_ = nullptr;
};

TEST_F(ExhaustTest, ClosedThrottleInTheBackfireBandFlamesRedForHalfASecondAtMost) {
  Dravik_CarControllerV3* car = Car();
  ASSERT_NE(exhaust_, nullptr);
  Key(KeyCode::W, true);
  bool flamedOnGas = false;
  // 5150 rpm lies inside the 5000 to 5500 band, so the throttle closes with the revs already in
  // it. The 20 s limit ends the loop if the car never gets there, and the assertion after it tells
  // the two endings apart.
  for (float t = 0; t < 20 && car->EngineRPM() < 5150; t += kFrame) {
    Frames(1);
    // Shifting cuts the throttle, so the band may backfire then.
    flamedOnGas |= exhaust_->FlameOn() && !car->changingGear;
  }
  ASSERT_GE(car->EngineRPM(), 5150.f);
  EXPECT_FALSE(flamedOnGas);
  Key(KeyCode::W, false);

  float longest = 0, run = 0;
  bool inBandWhileOn = true;
  for (float t = 0; t < 3; t += kFrame) {
    Frames(1);
    if (exhaust_->FlameOn()) {
      // run adds up the frames of one unbroken flame and restarts at zero when it goes out;
      // longest keeps the greatest.
      run += kFrame;
      inBandWhileOn &= car->EngineRPM() >= 5000 && car->EngineRPM() <= 5500;
      EXPECT_EQ(exhaust_->flame->startColor, exhaust_->flameColor);
      EXPECT_TRUE(exhaust_->flame->emission.enabled);
      EXPECT_GT(exhaust_->FlameLight()->intensity, 0.f);
    } else {
      longest = std::max(longest, run);
      run = 0;
      EXPECT_FALSE(exhaust_->flame->emission.enabled);
      EXPECT_EQ(exhaust_->FlameLight()->intensity, 0.f);
    }
  }
  // A flame still burning when the 3 s end never reached the else branch, so its run is counted
  // here.
  longest = std::max(longest, run);
  EXPECT_GT(longest, 0.f);
  // Time is counted in whole frames, hence the two frames of slack.
  EXPECT_LE(longest, 0.5f + 2 * kFrame);
  EXPECT_TRUE(inBandWhileOn);
  std::cout << "backfire lasted " << longest << " s\n";
}

TEST_F(ExhaustTest, NitroBoostFlamesBlueAtAnyRevs) {
  Dravik_CarControllerV3* car = Car(true);
  Key(KeyCode::W, true);
  Key(KeyCode::F, true);
  Seconds(0.3f);
  // Without a real boost the colour checks below would prove nothing, so the test stops here.
  ASSERT_GE(car->BoostMultiplier(), 1.5f);
  EXPECT_LT(car->EngineRPM(), 5000.f);
  EXPECT_TRUE(exhaust_->FlameOn());
  EXPECT_EQ(exhaust_->flame->startColor, exhaust_->boostFlameColor);
  EXPECT_EQ(exhaust_->FlameLight()->color, exhaust_->boostFlameColor);
  Key(KeyCode::F, false);
  Seconds(0.2f);
  // The gas is still held and the revs may have climbed into the backfire band by now, so the
  // flame is only required to be out below it.
  if (car->EngineRPM() < 5000) {
    EXPECT_FALSE(exhaust_->FlameOn());
  }
}

TEST_F(ExhaustTest, GaragePreviewFlamesWhileHeldAndEngineOffPutsThemOut) {
  Dravik_CarControllerV3* car = Car();
  car->PreviewFlameOnGarage(true);
  Frames(2);
  EXPECT_TRUE(exhaust_->FlameOn());
  car->PreviewFlameOnGarage(false);
  Frames(2);
  EXPECT_FALSE(exhaust_->FlameOn());
  // The preview is asked for again before the engine stops, so the dark exhaust can only come from
  // the dead engine.
  car->PreviewFlameOnGarage(true);
  car->KillEngine();
  Frames(2);
  EXPECT_FALSE(exhaust_->FlameOn());
}

}  // namespace
