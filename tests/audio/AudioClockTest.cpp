// The silent device's playback clock as sources see it over simulated time.
#include "tests/audio/AudioTest.h"

namespace {

using engine::AudioSource;

// Clip time advances by pitch times elapsed time: 0.5 s at pitch 2 gives 1.0 s. At pitch 0 the
// clock stands still, yet the source still counts as playing.
TEST_F(AudioTest, PlayingAdvancesTimeAtPitch) {
  struct Case {
    float pitch;
    float expectedAfterHalfSecond;
  };
  const Case cases[] = {{1.f, 0.5f}, {2.f, 1.0f}, {0.5f, 0.25f}, {0.f, 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    AudioSource* source = NewSource(Tone(2.f));
    source->pitch = c.pitch;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.5f);
    EXPECT_NEAR(source->time(), c.expectedAfterHalfSecond, 1e-3);
    EXPECT_TRUE(source->IsPlaying());
  }
}

// After 0.7 s of a 0.5 s clip the loop has wrapped to 0.7 - 0.5 = 0.2, while the other source has
// stopped and reads 0, not the clip's length.
TEST_F(AudioTest, NonLoopingClipStopsAtItsEndAndLoopingWraps) {
  AudioSource* once = NewSource(Tone(0.5f));
  AudioSource* looped = NewSource(Tone(0.5f));
  looped->loop = true;
  once->Play();
  looped->Play();
  Seconds(0.7f);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_FLOAT_EQ(once->time(), 0.f);
  EXPECT_TRUE(looped->IsPlaying());
  EXPECT_NEAR(looped->time(), 0.2f, 1e-3);
}

// Only the unpaused stretches count: 0.4 + 0.2 + 0.2 = 0.8 s, although 2.3 s pass in all.
TEST_F(AudioTest, PauseHoldsTheClockAndResumesFromThePausePoint) {
  AudioSource* source = NewSource(Tone(3.f));
  source->Play();
  Seconds(0.4f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  Seconds(1.f);
  EXPECT_NEAR(source->time(), 0.4f, 1e-3);

  source->UnPause();
  Seconds(0.2f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->time(), 0.6f, 1e-3);

  // Play on a paused source continues too (the music player's pause and play).
  source->Pause();
  Seconds(0.5f);
  source->Play();
  Seconds(0.2f);
  EXPECT_NEAR(source->time(), 0.8f, 1e-3);

  // On a playing source, Play starts over.
  source->Play();
  EXPECT_NEAR(source->time(), 0.f, 1e-6);
}

TEST_F(AudioTest, StopAndNewClipRewindTheClock) {
  AudioSource* source = NewSource(Tone(3.f));
  source->Play();
  Seconds(0.5f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.f);

  source->Play();
  Seconds(0.5f);
  // A new clip cuts off the one that plays.
  source->SetClip(Tone(1.f));
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  Seconds(0.2f);
  // The clock reads 0.2 and not 0.7, so setting the clip dropped the 0.5 s already played.
  EXPECT_NEAR(source->time(), 0.2f, 1e-3);
}

// Playback goes on from the new position, 1.5 + 0.2 = 1.7. A time past the end is held at the
// clip's length, here 5 becomes 2.
TEST_F(AudioTest, SettingTimeSeeksWithinTheClip) {
  AudioSource* source = NewSource(Tone(2.f));
  source->Play();
  source->SetTime(1.5f);
  Seconds(0.2f);
  EXPECT_NEAR(source->time(), 1.7f, 1e-3);
  source->SetTime(5.f);
  EXPECT_NEAR(source->time(), 2.f, 1e-3);
}

// A clock that followed the scaled time would read 0.05 here.
TEST_F(AudioTest, TimeScaleDoesNotSlowSound) {
  AudioSource* source = NewSource(Tone(2.f));
  engine::Time::SetTimeScale(0.1f);
  source->Play();
  Seconds(0.5f);
  EXPECT_NEAR(source->time(), 0.5f, 1e-3);
}

// Mute acts on what is heard and not on the clock, so unmuting later joins the clip where it would
// have been.
TEST_F(AudioTest, MutedSourceKeepsItsClock) {
  AudioSource* source = NewSource(Tone(2.f));
  source->mute = true;
  source->Play();
  Seconds(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-3);
}

// A source can hold no clip, or a clip whose load failed. Play has to accept both and do nothing.
TEST_F(AudioTest, MissingOrEmptyClipNeverPlays) {
  AudioSource* none = NewSource(nullptr);
  AudioSource* failed = NewSource(engine::AudioClip::LoadFromFile((dataDir() / "absent.wav").string()));
  none->Play();
  failed->Play();
  Seconds(0.1f);
  EXPECT_FALSE(none->IsPlaying());
  EXPECT_FALSE(failed->IsPlaying());
  EXPECT_FLOAT_EQ(failed->time(), 0.f);
}

}  // namespace
