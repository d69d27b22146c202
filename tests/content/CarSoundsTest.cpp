// A garage car's sound set while it is driven on a flat test map: the engine loops' pitch
// follows the revs through every gear, the off-throttle loops take over when the driver
// lifts, and the brake, skid, wind and reverse sounds come and go with the car.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "shell/save/DATA.h"
#include "shell/save/FirstRunDefaults.h"
#include "shell/save/SavedKeys.h"
#include "tests/content/ContentTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace {

using game::Dravik_CarControllerV3;

constexpr float kStep = 0.02f;
// The order matters: entry 0, the high loop, is the reference for the pitch comparisons and the
// one expected to be silent at idle.
const char* const kOnLoops[] = {"Engine Sound High AudioSource", "Engine Sound Medium AudioSource",
                                "Engine Sound Low AudioSource"};
const char* const kOffLoops[] = {"Engine Sound High Off AudioSource", "Engine Sound Medium Off AudioSource",
                                 "Engine Sound Low Off AudioSource"};

// The ground is laid by the constructor but the car is made by Spawn, so a test can change saved
// values before the car exists. After that a test writes the pedals directly and advances time
// with Step, 0.02 s a frame.
class CarSoundsTest : public ContentTest {
 protected:
  CarSoundsTest() {
    // Runs before the test body, so a value that a test saves for itself is written later and
    // stands.
    game::FirstRunDefaults::WriteIfFirstRun();
    // The inputs are written here, the automatic box still reverses.
    game::Dravik_Settings::Instance()->controllerType = game::Dravik_Settings::ControllerType::Custom;
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    // The box is 1 m thick and centred at -0.5 m, which puts its top at height 0. It reaches 10 km
    // from the start in each direction; the longest full-throttle run here lasts 60 s, so the car
    // would need to average over 160 m/s to drive off the edge.
    ground->AddComponent<engine::BoxCollider>()->size = {20000, 1, 20000};
  }
  Dravik_CarControllerV3* Spawn() {
    engine::GameObject* prototype = engine::Templates::Load("Cars/Car0");
    EXPECT_NE(prototype, nullptr);
    car = game::Dravik::SpawnDravik(*prototype->GetComponent<Dravik_CarControllerV3>(), {0, 0.5f, 0},
                                    engine::Quat(1, 0, 0, 0), false, true, true);
    // One second for the car to drop from half a metre and settle before anything is measured.
    Step(50);
    return car;
  }
  void Step(int n) { runtime().RunFrames(n, kStep); }
  // Gives null both when the child is missing and when it carries no audio source.
  engine::AudioSource* Source(const std::string& name) const {
    engine::Transform* found = car->transform().Find("All Audio Sources/" + name);
    return found ? found->gameObject().GetComponent<engine::AudioSource>() : nullptr;
  }
  // Sums the three loops, because the engine sound may be spread over several of them at once and
  // no single one tells how loud it is. All three sources must exist. The array reference makes
  // the compiler reject a list of any other length.
  float Volume(const char* const (&names)[3]) const {
    float sum = 0;
    for (const char* name : names) sum += Source(name)->volume();
    return sum;
  }

  Dravik_CarControllerV3* car = nullptr;
};

TEST_F(CarSoundsTest, EnginePitchFollowsTheRevsThroughEveryGear) {
  Spawn();
  for (const char* name : kOnLoops) ASSERT_NE(Source(name), nullptr) << name;
  for (const char* name : kOffLoops) ASSERT_NE(Source(name), nullptr) << name;
  // Pitch = 0.75 + rpm / 7000: the table the revs must pass through.
  const struct {
    float rpm, pitch;
  } table[] = {{1500, 0.964f}, {2500, 1.107f}, {3500, 1.25f}, {4500, 1.393f}, {5500, 1.536f}};
  // One flag for each table row and gear, set when the revs met that row in that gear. The second
  // size is why the gear is compared with 8 before it is used as an index.
  bool seen[std::size(table)][8] = {};
  int topGear = 0;
  car->gasInput = 1;
  // Gears count from 0, so the top one is totalGears - 1. The run ends as soon as it is reached,
  // or after 3000 steps, which is 60 s, so a car that never shifts up fails below instead of
  // looping on.
  for (int i = 0; i < 60 * 50 && topGear < car->totalGears - 1; ++i) {
    const float before = car->EngineRPM();
    Step(1);
    topGear = std::max(topGear, car->currentGear);
    const float after = car->EngineRPM();
    for (size_t row = 0; row < std::size(table); ++row) {
      // The product is positive when both readings lie on the same side of the row. From 2480 to
      // 2530 rpm at the 2500 row it is -20 * 30 = -600, a crossing. Falling revs count just as
      // rising ones do.
      if ((before - table[row].rpm) * (after - table[row].rpm) > 0) continue;
      // Crossing a table value this step: the loops play at the pitch of the revs now.
      const float expected = 0.75f + after / 7000.f;
      EXPECT_NEAR(Source(kOnLoops[0])->pitch, expected, 1e-3f);
      // A pitch of 0.03 is 210 rpm, so this also limits how far past the row the revs may land
      // within one step.
      EXPECT_NEAR(std::abs(expected - table[row].pitch), 0, 0.03f);
      if (car->currentGear < 8) seen[row][car->currentGear] = true;
    }
    for (const char* name : kOnLoops) EXPECT_EQ(Source(name)->pitch, Source(kOnLoops[0])->pitch);
  }
  EXPECT_EQ(topGear, car->totalGears - 1) << "drove through every gear";
  // The top gear is left out because the drive stops on reaching it and may not have met a row
  // there.
  for (int gear = 0; gear < car->totalGears - 1; ++gear) {
    bool crossed = false;
    for (size_t row = 0; row < std::size(table); ++row) crossed = crossed || seen[row][gear];
    EXPECT_TRUE(crossed) << "the revs rose through the table in gear " << gear + 1;
  }
}

TEST_F(CarSoundsTest, LiftingHandsTheEngineToTheOffThrottleLoops) {
  Spawn();
  EXPECT_GT(Source("Engine Sound Idle AudioSource")->volume(), 0.5f) << "idle carries the sound at rest";
  EXPECT_EQ(Source(kOnLoops[0])->volume(), 0.f) << "no high loop at idle revs";
  car->gasInput = 1;
  // Under way between shifts (a shift cuts the throttle).
  for (int i = 0; i < 500 && (car->speed < 30 || car->changingGear); ++i) Step(1);
  // Taken in one go, before the pedal is released, so both sums describe the same moment under
  // load.
  const float on = Volume(kOnLoops), off = Volume(kOffLoops);
  EXPECT_GT(on, 0.3f);
  EXPECT_LT(off, 0.05f);
  car->gasInput = 0;
  // The handover has a tenth of a second to finish.
  Step(5);
  EXPECT_EQ(Volume(kOnLoops), 0.f);
  EXPECT_GT(Volume(kOffLoops), 0.3f);
  // A volume is only a setting and a stopped source can keep one, so being audible also needs the
  // source to be playing.
  for (const char* name : kOffLoops) EXPECT_TRUE(Source(name)->IsPlaying()) << name;
}

// The phases build on each other: the car gathers speed, brakes to a stop, is held on the brake
// until it reverses, and is then brought back to forward with the gas. Moving or shortening one
// changes what the next one starts from.
TEST_F(CarSoundsTest, BrakeWindAndReverseSoundsComeAndGo) {
  Spawn();
  engine::AudioSource* brake = Source("Brake Sound AudioSource");
  engine::AudioSource* wind = Source("Wind Sound AudioSource");
  engine::AudioSource* reverse = Source("Reverse Sound AudioSource");
  ASSERT_TRUE(brake && wind && reverse);
  // The brake source runs from the start and is heard through its volume alone, while the reverse
  // source is started and stopped. That is why the first is judged by volume and the second by
  // IsPlaying.
  EXPECT_TRUE(brake->IsPlaying());
  EXPECT_FALSE(reverse->IsPlaying());
  car->gasInput = 1;
  Step(300);
  // Kept as the baseline, so that braking is measured as a rise over the same car under throttle.
  const float quiet = brake->volume();
  EXPECT_GT(wind->volume(), 0.f);
  car->gasInput = 0;
  car->brakeInput = 1;
  float braking = 0;  // mean over the anti-lock's releases
  for (int i = 0; i < 10; ++i) {
    Step(1);
    braking += brake->volume() / 10;
  }
  EXPECT_GT(braking, quiet + 0.2f) << "braking at speed";
  // At most 20 s of braking. A car that does not stop falls through to the volume check below and
  // fails there.
  for (int i = 0; i < 1000 && car->speed > 1; ++i) Step(1);
  Step(5);
  EXPECT_LT(brake->volume(), 0.05f) << "stopped wheels make no brake sound";
  // Held at a standstill the brake puts the automatic box in reverse and backs away.
  Step(100);
  ASSERT_EQ(car->direction, -1);
  EXPECT_TRUE(reverse->IsPlaying());
  EXPECT_GT(reverse->volume(), 0.f);
  // The brake pedal is still fully down here, but in reverse it drives the car, so it must not
  // sound the brakes.
  EXPECT_EQ(brake->volume(), 0.f);
  // The gas pedal brakes the reversing car; stopped, the box goes back to first.
  car->brakeInput = 0;
  car->gasInput = 1;
  for (int i = 0; i < 300 && car->direction == -1; ++i) Step(1);
  // One more step, so that the sounds have been updated with the new direction before they are
  // read.
  Step(1);
  ASSERT_EQ(car->direction, 1);
  EXPECT_FALSE(reverse->IsPlaying());
}

TEST_F(CarSoundsTest, EffectVolumeZeroSilencesTheCarButTheWind) {
  // Saved before the spawn, and after the constructor has written its defaults.
  game::DATA::SetFloat(game::SavedKeys::kEffectVol, 0);
  Spawn();
  car->gasInput = 1;
  float loudest = 0;
  for (int i = 0; i < 300; ++i) {
    Step(1);
    // Keeps the loudest value of the whole six seconds, so one audible step is enough to fail the
    // exact comparison with 0.
    loudest = std::max({loudest, Volume(kOnLoops), Volume(kOffLoops), Source("Engine Sound Idle AudioSource")->volume(),
                        Source("Brake Sound AudioSource")->volume()});
  }
  EXPECT_EQ(loudest, 0.f);
  // Also shows that the car was really moving, so the silence above is not that of a parked car.
  EXPECT_GT(Source("Wind Sound AudioSource")->volume(), 0.f);
}

TEST_F(CarSoundsTest, LockedWheelsSkidAudiblyUntilTheCarStops) {
  Spawn();
  // With the anti-lock on, the brake would keep being released and the wheels would not stay
  // locked.
  car->ABS = false;
  engine::AudioSource* skid = car->AllWheelColliders().front()->SkidSound();
  ASSERT_NE(skid, nullptr);
  car->gasInput = 1;
  for (int i = 0; i < 1000 && car->speed < 60; ++i) Step(1);
  // The loop above can also end on its step limit, so the speed is confirmed before the skid is
  // judged.
  ASSERT_GE(car->speed, 60.f);
  EXPECT_FALSE(skid->IsPlaying()) << "rolling tyres are quiet";
  car->gasInput = 0;
  car->brakeInput = 1;
  float loudest = 0;
  for (int i = 0; i < 25; ++i) {
    Step(1);
    // The volume counts only while the source plays, as a stopped one may still hold its last
    // value.
    loudest = std::max(loudest, skid->IsPlaying() ? skid->volume() : 0.f);
  }
  EXPECT_GT(loudest, 0.3f) << "locked wheels sliding at speed";
  for (int i = 0; i < 1000 && car->speed > 0.5f; ++i) Step(1);
  // Released once the car has almost stopped, because a brake held at a standstill puts the
  // automatic box in reverse and sets the car moving again.
  car->brakeInput = 0;
  Step(10);
  // Either a stopped source or one turned down to zero will do.
  EXPECT_FALSE(skid->IsPlaying() && skid->volume() > 0) << "a standing car makes no skid sound";
}

}  // namespace
