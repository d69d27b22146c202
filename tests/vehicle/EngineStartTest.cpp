/*
 * Exercises the engine's life on a test car: starting and stopping, rev inertia and the limiter,
 * the fuel, heat and nitro budgets, and the camera and sound effects of nitro. The Custom
 * controller type is selected, and the tests hold a pedal by writing its field once and letting
 * time run. Tests of the start routine use StoppedCar, which spawns with the engine off and a
 * start sound; the others spawn a car that is already running. Optional systems are switched on in
 * the template before the spawn, and the budgets are then set on the live car.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/camera/Dravik_Camera.h"

namespace {

using game::Dravik_CarControllerV3;

class EngineStartTest : public VehicleTest {
 protected:
  EngineStartTest() {
    FlatMap();
    settings().controllerType = game::Dravik_Settings::ControllerType::Custom;
  }
  // A car with a 1.5-second start sound, spawned with its engine off.
  Dravik_CarControllerV3* StoppedCar() {
    Dravik_CarControllerV3* tmpl = CarTemplate();
    // 66150 mono samples at 44100 per second last 1.5 s, half a second longer than the start
    // itself. The timings in the tests below depend on that gap.
    tmpl->engineStartClip = engine::AudioClip::FromSamples("Start", std::vector<int16_t>(66150, 1000), 1, 44100);
    Dravik_CarControllerV3* car = game::Dravik::SpawnDravik(*tmpl, {0, 0.45f, 0}, {1, 0, 0, 0}, false, true, false);
    Frames(2);
    return car;
  }
  // Null means that no start sound exists, which is the case before a start and again after the
  // clip has finished, so callers use it to test for presence.
  static engine::AudioSource* StartSound(const Dravik_CarControllerV3& car) {
    engine::Transform* t = car.transform().Find("All Audio Sources/Engine Start AudioSource");
    return t != nullptr ? t->gameObject().GetComponent<engine::AudioSource>() : nullptr;
  }
};

TEST_F(EngineStartTest, EngineRunsFromCreationAndIdlesNearItsIdleSpeed) {
  Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  EXPECT_TRUE(car->engineRunning);
  Seconds(3);
  EXPECT_NEAR(car->EngineRPM(), car->minEngineRPM, 300);
}

TEST_F(EngineStartTest, DelayedStartRunsAfterOneSecond) {
  Dravik_CarControllerV3* car = StoppedCar();
  EXPECT_FALSE(car->engineRunning);
  // Full gas on a dead engine: the pedal alone must not raise the revs.
  car->gasInput = 1;
  Seconds(1);
  EXPECT_EQ(car->RawEngineRPM(), 0.f);  // no fuel to an engine that is off
  EXPECT_EQ(StartSound(*car), nullptr);  // spawned off: no start routine, no sound
  car->StartEngine();
  ASSERT_NE(StartSound(*car), nullptr);
  EXPECT_TRUE(StartSound(*car)->IsPlaying());
  EXPECT_FLOAT_EQ(StartSound(*car)->spatialBlend, 1.f);
  // Measured from StartEngine, the checks fall at 0.9 s (still off), 1.1 s (running) and 1.6 s
  // (the 1.5 s clip is over and its source is gone).
  Seconds(0.9f);
  EXPECT_FALSE(car->engineRunning);
  Seconds(0.2f);
  EXPECT_TRUE(car->engineRunning);
  EXPECT_EQ(car->fuelInput, 1.f);
  Seconds(0.5f);
  EXPECT_EQ(StartSound(*car), nullptr);  // gone once the clip has played
}

TEST_F(EngineStartTest, StopDuringTheStartWinsAndASecondStartIsNotLaunched) {
  // `duringStart` is issued half a second into the one-second start, and `runningAfter` is the
  // state the engine must then settle in.
  struct Case {
    const char* what;
    std::function<void(Dravik_CarControllerV3&)> duringStart;
    bool runningAfter;
  };
  const Case cases[] = {
      {"KillEngine", [](auto& c) { c.KillEngine(); }, false},
      {"SetEngine(false)", [](auto& c) { c.SetEngine(false); }, false},
      {"start/stop key counts as a stop", [](auto& c) { c.KillOrStartEngine(); }, false},
      {"StartEngine again", [](auto& c) { c.StartEngine(); }, true},
  };
  for (const Case& c : cases) {
    Dravik_CarControllerV3* car = StoppedCar();
    car->StartEngine();
    Seconds(0.5f);
    c.duringStart(*car);
    // Counts the sources because a lookup by name would also succeed with two of them. A second
    // sound would mean that StartEngine had launched a second routine.
    int startSounds = 0;
    for (const engine::Transform* source : car->transform().Find("All Audio Sources")->Children()) {
      startSounds += source->gameObject().Name() == "Engine Start AudioSource";
    }
    EXPECT_EQ(startSounds, 1) << c.what;
    // This is 1.2 s after the start, just past the moment the engine would come on, so a stop that
    // the routine overrode shows here. The further two seconds catch anything left of the routine
    // that acts late.
    Seconds(0.7f);
    EXPECT_EQ(car->engineRunning, c.runningAfter) << c.what;
    Seconds(2);
    EXPECT_EQ(car->engineRunning, c.runningAfter) << c.what;
    EXPECT_FALSE(car->IsStartingEngine()) << c.what;
    engine::Destroy(&car->gameObject());
    Frames(1);
  }
  // A start while the routine finishes its last second keeps the engine running throughout.
  Dravik_CarControllerV3* car = StoppedCar();
  car->StartEngine();
  Seconds(1.2f);
  ASSERT_TRUE(car->engineRunning);
  car->StartEngine();
  // Checked frame by frame, because a brief drop-out would be missed by looking only at the end.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    ASSERT_TRUE(car->engineRunning) << i;
  }
}

TEST_F(EngineStartTest, EngineSpeedChangesAtMostItsInertiaPerStepAndTheLimiterCuts) {
  Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  car->handbrakeInput = 1;  // clutch open: the engine revs freely
  car->gasInput = 1;
  // Takes the first reading with the gas already applied, so the loop compares only frames that
  // run under the same input.
  Frames(1);
  float previous = car->RawEngineRPM();
  float highest = 0;
  bool cut = false;
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    const float raw = car->RawEngineRPM();
    // 100 rpm per physics step, two steps and 0.5 for rounding allow a change of 200.5 rpm in one
    // frame, up or down.
    EXPECT_LE(std::abs(raw - previous), 100.f * 2 + 0.5f);  // at most two steps per frame
    previous = raw;
    highest = std::max(highest, raw);
    // Remembers any cut seen during the run, since the limiter may have released the gas again by
    // the last frame.
    cut = cut || car->cutGas;
  }
  EXPECT_LE(highest, 1.1f * car->maxEngineRPM + 0.5f);
  EXPECT_TRUE(cut);
}

TEST_F(EngineStartTest, FuelHeatAndNitroBudgets) {
  Dravik_CarControllerV3* tmpl = CarTemplate();
  tmpl->useFuelConsumption = true;
  tmpl->useEngineHeat = true;
  tmpl->useNOS = true;
  // A rev cut would zero the throttle in the middle of the boost and disturb the nitro figures
  // below.
  tmpl->useRevLimiter = false;
  Dravik_CarControllerV3* car = Spawn(*tmpl);
  Seconds(1);
  // Idling: heat falls toward 15 and never leaves 15..120.
  car->engineHeat = 50;
  const float fuel = car->fuelTank;
  Seconds(2);
  EXPECT_LT(car->engineHeat, 50);
  EXPECT_GE(car->engineHeat, 15);
  EXPECT_LT(car->fuelTank, fuel);
  // Idling has to use some fuel, but less than 0.1 in these two seconds.
  EXPECT_GT(car->fuelTank, fuel - 0.1f);

  // Boosting drains 5 per second; it regenerates only 3 s after the last boost.
  car->gasInput = 1;
  car->boostInput = 2.5f;
  Seconds(2);
  // Two seconds at 5 per second take 10 from a full 100. The tolerance of 2.5 equals half a second
  // of burning.
  EXPECT_NEAR(car->NoS, 90, 2.5f);
  car->boostInput = 1;
  const float after = car->NoS;
  Seconds(2.5f);
  // At 2.5 s the three-second pause is still running, so the level must not move. The next check
  // comes 4.5 s after the boost, leaving about 1.5 s of refill to gain more than 2.
  EXPECT_NEAR(car->NoS, after, 0.01f);
  Seconds(2);
  EXPECT_GT(car->NoS, after + 2);
  // It stops at 5.
  car->NoS = 6;
  car->boostInput = 2.5f;
  // Going from 6 to 5 takes 0.2 s, so most of this second tests that the drain has stopped. The
  // last step may overshoot a little, hence the lower bound of 4.75.
  Seconds(1);
  EXPECT_LE(car->NoS, 5.f);
  EXPECT_GT(car->NoS, 4.75f);
  // The boost input is still 2.5, yet with the nitro used up it must have no effect.
  EXPECT_EQ(car->BoostMultiplier(), 1.f);

  // An empty tank stops the engine.
  car->fuelTank = 0.0001f;
  Seconds(0.5f);
  EXPECT_FALSE(car->engineRunning);
  // Exactly 0: the last step's consumption must not push the tank below empty.
  EXPECT_EQ(car->fuelTank, 0.f);
}

TEST_F(EngineStartTest, NitroWidensThePlayersChaseViewAndSoundsWhileItBurns) {
  runtime().Scenes().NewScene("Garage");  // player cars keep their nitro here
  // The ground laid by the fixture belongs to the previous scene, so the new one needs its own.
  FlatMap();
  settings().NOSClip = engine::AudioClip::FromSamples("Nos", std::vector<int16_t>(44100, 500), 1, 44100);
  game::Dravik_SceneManager::Instance();
  auto* rig = engine::GameObject::Create("Camera Rig");
  rig->AddComponent<engine::Camera>();
  auto* view = rig->AddComponent<game::Dravik_Camera>();
  Frames(1);
  Dravik_CarControllerV3* tmpl = CarTemplate("Player");
  tmpl->useNOS = true;
  Dravik_CarControllerV3* car = Spawn(*tmpl);
  car->gasInput = 1;
  car->boostInput = 2.5f;
  Seconds(0.6f);
  // Nitro raises both ends of the view range by 20 degrees, from 50 and 70 to 70 and 90; the
  // checks after the boost expect the original pair back.
  EXPECT_EQ(view->TPSMinimumFOV, 70.f);
  EXPECT_EQ(view->TPSMaximumFOV, 90.f);
  engine::Transform* nos = car->transform().Find("All Audio Sources/NOS Sound AudioSource");
  ASSERT_NE(nos, nullptr);
  auto* sound = nos->gameObject().GetComponent<engine::AudioSource>();
  EXPECT_EQ(sound->clip(), settings().NOSClip);
  EXPECT_TRUE(sound->loop);
  EXPECT_TRUE(sound->IsPlaying());
  car->boostInput = 1;
  Frames(2);
  EXPECT_EQ(view->TPSMinimumFOV, 50.f);
  EXPECT_EQ(view->TPSMaximumFOV, 70.f);
  // Unlike the start sound, the nitro source is kept and only stops playing, so the pointer
  // fetched during the boost is still used here.
  EXPECT_FALSE(sound->IsPlaying());
}

}  // namespace
