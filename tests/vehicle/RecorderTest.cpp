// The drive recorder on the registry: a keyboard drive recorded and replayed, and its modes.
#include <gtest/gtest.h>

#include "tests/vehicle/VehicleTest.h"
#include "vehicle/registry/Dravik_Recorder.h"

namespace {

using engine::KeyCode;
using game::Dravik;
using game::Dravik_CarControllerV3;
using game::Dravik_Recorder;
using Mode = game::Dravik_Recorder::RecorderMode;

class RecorderTest : public VehicleTest {
 protected:
  RecorderTest() { FlatMap(2000); }

  Dravik_CarControllerV3* Car() {
    Dravik_CarControllerV3* car = Dravik::SpawnDravik(*CarTemplate(), {0, 0.45f, -900}, {1, 0, 0, 0}, true, true, true);
    Seconds(1);
    return car;
  }
  Dravik_Recorder& Recorder() { return game::Dravik_SceneManager::Instance()->Recorder(); }
};

TEST_F(RecorderTest, TenSecondDriveReplaysToWhereItEnded) {
  Dravik_CarControllerV3* car = Car();
  const engine::Vec3 start = car->transform().Position();
  Dravik::StartStopRecord();
  EXPECT_EQ(Recorder().mode, Mode::Record);
  // Away, a long left bend, braking, then on again.
  Key(KeyCode::W, true);
  Seconds(3);
  Key(KeyCode::A, true);
  Seconds(3);
  Key(KeyCode::A, false);
  Key(KeyCode::W, false);
  Key(KeyCode::S, true);
  Seconds(1.5f);
  Key(KeyCode::S, false);
  Key(KeyCode::W, true);
  Key(KeyCode::D, true);
  Seconds(2.5f);
  Key(KeyCode::W, false);
  Key(KeyCode::D, false);
  Dravik::StartStopRecord();
  EXPECT_EQ(Recorder().mode, Mode::Neutral);
  const engine::Vec3 end = car->transform().Position();
  const size_t frames = Recorder().Inputs.size();
  EXPECT_NEAR(static_cast<float>(frames), 10.f / engine::Time::FixedDeltaTime(), 3.f);
  EXPECT_EQ(Recorder().Transforms.size(), frames);
  EXPECT_EQ(Recorder().RigidBodies.size(), frames);
  ASSERT_GT(engine::math::Distance(start, end), 30.f);

  // Left to roll to a stop elsewhere, then replayed from the recording's start.
  Seconds(4);
  Dravik::StartStopReplay();
  EXPECT_EQ(Recorder().mode, Mode::Play);
  EXPECT_TRUE(car->externalController);
  EXPECT_LT(engine::math::Distance(car->transform().Position(), start), 0.01f);
  float replayed = 0;
  for (; replayed < 12 && Recorder().mode == Mode::Play; replayed += kFrame) Frames(1);
  EXPECT_NEAR(replayed, 10.f, 0.1f);
  EXPECT_EQ(Recorder().mode, Mode::Neutral);
  EXPECT_FALSE(car->externalController);
  const float miss = engine::math::Distance(car->transform().Position(), end);
  EXPECT_LT(miss, 0.5f);
  std::cout << "recorded " << frames << " steps over " << engine::math::Distance(start, end)
            << " m; replay ended " << miss << " m from the recording's end\n";
}

TEST_F(RecorderTest, ModesOfRecordPlayAndStop) {
  Dravik_CarControllerV3* car = Car();
  Dravik_Recorder& recorder = Recorder();
  // Empty lists: the replay ends by the next physics step.
  recorder.Play();
  Frames(2);
  EXPECT_EQ(recorder.mode, Mode::Neutral);
  EXPECT_FALSE(car->externalController);

  // Recording twice keeps what the second recording took.
  recorder.Record();
  Seconds(1);
  recorder.Record();
  const size_t kept = recorder.Inputs.size();
  EXPECT_GT(kept, 0u);
  recorder.Record();
  EXPECT_TRUE(recorder.Inputs.empty());
  Seconds(0.5f);
  recorder.Record();
  EXPECT_GT(recorder.Inputs.size(), 0u);
  EXPECT_LT(recorder.Inputs.size(), kept);

  // Stop during a replay ends it at once; recording during a replay stays recording.
  recorder.Play();
  Frames(3);
  recorder.Stop();
  EXPECT_EQ(recorder.mode, Mode::Neutral);
  EXPECT_FALSE(car->externalController);
  recorder.Play();
  Frames(3);
  recorder.Record();
  Seconds(0.5f);
  EXPECT_EQ(recorder.mode, Mode::Record);
  EXPECT_FALSE(car->externalController);
}

TEST_F(RecorderTest, WithoutACarReplayAndStopDoNothing) {
  Dravik_Recorder& recorder = Recorder();
  recorder.Play();
  EXPECT_EQ(recorder.mode, Mode::Neutral);
  recorder.Stop();
  Frames(2);
  EXPECT_EQ(recorder.mode, Mode::Neutral);
}

}  // namespace
