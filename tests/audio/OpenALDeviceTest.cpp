// The OpenAL device on OpenAL Soft's null output (no sound card needed): voices play,
// pause, stop, stream and filter as the silent device's clocks do.
#include <AL/al.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/OpenALAudioDevice.h"
#include "tests/audio/AudioTest.h"

namespace {

using engine::AudioClip;
using engine::PlaybackState;

// googletest builds a new fixture for each test, so every test opens its own device. The voices
// are locals of the test bodies and are gone before device_ is released.
class OpenALDeviceTest : public AudioTest {
 protected:
  void SetUp() override {
    // Set before TryOpen so that the library finds it when it picks its output; the 1 overwrites a
    // value already in the environment.
    setenv("ALSOFT_DRIVERS", "null", 1);
    device_ = engine::OpenALAudioDevice::TryOpen();
    // A skip in SetUp keeps the test body from running, so the tests use device_ without a null
    // check.
    if (!device_) GTEST_SKIP() << "OpenAL Soft's null output is not available";
  }
  // Real time passes while the device refills its streams, as frames would.
  void Wait(double seconds) {
    // The steady clock ends the loop, not a count of updates: sleep_for may overrun its 10 ms, so
    // Wait(0.2) makes about 20 passes or fewer.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      device_->Update(0.01);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::shared_ptr<AudioClip> StreamedClip(float seconds) {
    // The length is truncated to whole frames: 0.6 s gives 13230, while 0.25 s gives 5512, a
    // little under a quarter second.
    const auto path = WriteSoundFile("stream.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050,
                                     static_cast<int>(seconds * 22050));
    auto clip = AudioClip::LoadFromPathAsync(path.string());
    while (!clip->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(clip->IsStreamed()) << clip->Error();
    return clip;
  }

  std::shared_ptr<engine::OpenALAudioDevice> device_;
};

TEST_F(OpenALDeviceTest, DecodedClipPlaysPausesAndStops) {
  auto voice = device_->CreateVoice();
  voice->SetClip(Tone(2.f).Shared());
  voice->Play();
  Wait(0.2);
  EXPECT_EQ(voice->State(), PlaybackState::Playing);
  EXPECT_GT(voice->Time(), 0.05);
  voice->Pause();
  // Read after Pause, so this is the held position, which must come back unchanged after the wait.
  const double paused = voice->Time();
  Wait(0.15);
  EXPECT_EQ(voice->State(), PlaybackState::Paused);
  EXPECT_DOUBLE_EQ(voice->Time(), paused);
  voice->Resume();
  Wait(0.1);
  EXPECT_GT(voice->Time(), paused);
  voice->Stop();
  EXPECT_EQ(voice->State(), PlaybackState::Stopped);
  EXPECT_DOUBLE_EQ(voice->Time(), 0.0);
}

TEST_F(OpenALDeviceTest, ShortClipEndsAndLoopingClipKeepsPlaying) {
  auto once = device_->CreateVoice();
  auto looped = device_->CreateVoice();
  once->SetClip(Tone(0.1f).Shared());
  looped->SetClip(Tone(0.1f).Shared());
  engine::VoiceParams loop;
  loop.loop = true;
  looped->Apply(loop);
  once->Play();
  looped->Play();
  // Four lengths of the 0.1 s clip: the plain voice has long ended, and the looping one has
  // wrapped several times.
  Wait(0.4);
  EXPECT_EQ(once->State(), PlaybackState::Stopped);
  EXPECT_EQ(looped->State(), PlaybackState::Playing);
  EXPECT_LT(looped->Time(), 0.1);
}

TEST_F(OpenALDeviceTest, StreamPlaysThroughItsQueueAndEnds) {
  auto voice = device_->CreateVoice();
  voice->SetClip(StreamedClip(0.6f));
  voice->Play();
  Wait(0.3);
  EXPECT_EQ(voice->State(), PlaybackState::Playing);
  EXPECT_GT(voice->Time(), 0.1);
  EXPECT_LT(voice->Time(), 0.6);
  // Seeking restarts the queue at the new place.
  voice->SetTime(0.1);
  // The tolerance allows for the stream's clock running on after the seek.
  EXPECT_NEAR(voice->Time(), 0.1, 0.05);
  // From 0.1 s, 0.5 s of sound is left, so 0.8 s leaves slack for the queue to run dry.
  Wait(0.8);
  EXPECT_EQ(voice->State(), PlaybackState::Stopped);
}

TEST_F(OpenALDeviceTest, LoopingStreamWrapsPastItsEnd) {
  auto voice = device_->CreateVoice();
  engine::VoiceParams loop;
  loop.loop = true;
  // Applied before SetClip, unlike in the short clip test: the loop setting has to outlast the
  // change of clip.
  voice->Apply(loop);
  voice->SetClip(StreamedClip(0.25f));
  voice->Play();
  Wait(0.6);
  EXPECT_EQ(voice->State(), PlaybackState::Playing);
  EXPECT_LT(voice->Time(), 0.25);
}

TEST_F(OpenALDeviceTest, FiltersAndPlacementAreAccepted) {
  ASSERT_TRUE(device_->HasFilters());
  auto voice = device_->CreateVoice();
  voice->SetClip(Tone(1.f).Shared());
  struct Case {
    float lowPass;
    float highPass;
  };
  // Low-pass alone, high-pass alone, both, then neither. One voice takes them all in turn, so each
  // setting must replace the one before, down to no filtering.
  for (const Case c : {Case{0.5f, 1.f}, Case{1.f, 0.02f}, Case{0.5f, 0.02f}, Case{1.f, 1.f}}) {
    engine::VoiceParams params;
    params.relative = false;
    params.position = {3, 0, 10};
    params.lowPassGainHF = c.lowPass;
    params.highPassGainLF = c.highPass;
    voice->Apply(params);
    voice->Play();
    // alGetError also clears the error it returns, so from the second case on a failure belongs to
    // that case's calls.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
  }
  device_->SetListener({{1, 2, 3}, {0, 0, 1}, {0, 1, 0}});
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

}  // namespace
