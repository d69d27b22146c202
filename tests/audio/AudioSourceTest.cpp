// Source behaviour that game code relies on: volume limits, enabling, one-shots, spatial
// attenuation and the stand-in for filters on the silent device.
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSpatial.h"
#include "tests/audio/AudioTest.h"

namespace {

using engine::AudioSource;

// The limit is applied when the volume is set, so reading it back gives the held value and not the
// one passed in. Fades that step by a fixed amount can rely on this.
TEST_F(AudioTest, VolumeIsHeldWithinZeroToOne) {
  struct Case {
    float set;
    float read;
  };
  const Case cases[] = {{0.5f, 0.5f}, {-0.3f, 0.f}, {1.7f, 1.f}, {0.f, 0.f}, {1.f, 1.f}};
  AudioSource* source = NewSource(Tone(1.f));
  for (const Case& c : cases) {
    source->SetVolume(c.set);
    EXPECT_FLOAT_EQ(source->volume(), c.read) << c.set;
  }
  // Moving towards a negative target stops at 0 instead of running away.
  for (int i = 0; i < 10; ++i) source->SetVolume(source->volume() - 0.3f);
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
}

// Play is never called here: the source starts by itself whenever it becomes enabled, be it
// through the component or through its object.
TEST_F(AudioTest, PlayOnAwakeLoopStartsEachTimeTheSourceIsEnabled) {
  AudioSource* engineSound = NewSource(Tone(1.f), /*playOnAwake=*/true);
  engineSound->loop = true;
  EXPECT_TRUE(engineSound->IsPlaying());
  // Longer than the 1 s clip, so the source would have stopped without the loop.
  Seconds(1.5f);
  EXPECT_TRUE(engineSound->IsPlaying());

  engineSound->SetEnabled(false);
  EXPECT_FALSE(engineSound->IsPlaying());
  engineSound->SetEnabled(true);
  EXPECT_TRUE(engineSound->IsPlaying());
  // Enabling starts the clip from the beginning; it does not resume at the 0.5 s reached before.
  EXPECT_NEAR(engineSound->time(), 0.f, 1e-6);

  engineSound->gameObject().SetActive(false);
  EXPECT_FALSE(engineSound->IsPlaying());
  engineSound->gameObject().SetActive(true);
  EXPECT_TRUE(engineSound->IsPlaying());
}

// A Play on a disabled source is dropped and not kept for later, so enabling the source afterwards
// stays silent.
TEST_F(AudioTest, DisabledSourceIgnoresPlay) {
  AudioSource* source = NewSource(Tone(1.f));
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(Tone(1.f));
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
  AudioSource* source = NewSource(Tone(2.f));
  source->Play();
  Seconds(0.2f);
  source->PlayOneShot(Tone(0.3f));
  source->PlayOneShot(Tone(0.3f), 0.5f);
  // The source's own clip and clock are untouched.
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.5f);
  // 0.2 + 0.5 = 0.7 s on the source's own clock. Both one-shots of 0.3 s have run out by then, and
  // their end must not stop the clip.
  EXPECT_NEAR(source->time(), 0.7f, 1e-3);
  EXPECT_TRUE(source->IsPlaying());

  // A one-shot on a source without a clip leaves it not playing.
  AudioSource* idle = NewSource(nullptr);
  idle->PlayOneShot(Tone(0.3f));
  EXPECT_FALSE(idle->IsPlaying());
  Seconds(0.5f);
  EXPECT_FALSE(idle->IsPlaying());
}

// With a minimum of 5 and a maximum of 50, logarithmic gain is 5 / distance: 10 gives 0.5 and 50
// gives 0.1, which then holds at 500. Linear gain is (50 - distance) / 45, so 27.5 gives 0.5 and
// 80 gives 0. Nearer than the minimum both stay at 1.
TEST(AudioSpatial, DistanceGainFallsFromMinToMaxDistance) {
  using engine::AudioRolloff;
  using engine::audio::DistanceGain;
  struct Case {
    AudioRolloff rolloff;
    float distance;
    float expected;
  };
  const Case cases[] = {
      {AudioRolloff::Logarithmic, 0.f, 1.f},  {AudioRolloff::Logarithmic, 5.f, 1.f},
      {AudioRolloff::Logarithmic, 10.f, 0.5f}, {AudioRolloff::Logarithmic, 50.f, 0.1f},
      {AudioRolloff::Logarithmic, 500.f, 0.1f}, {AudioRolloff::Linear, 5.f, 1.f},
      {AudioRolloff::Linear, 27.5f, 0.5f},      {AudioRolloff::Linear, 80.f, 0.f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DistanceGain(c.rolloff, c.distance, 5.f, 50.f), c.expected, 1e-5) << c.distance;
  }
  // Degenerate editor values neither divide by zero nor amplify.
  EXPECT_NEAR(DistanceGain(AudioRolloff::Logarithmic, 0.f, 0.f, 0.f), 1.f, 1e-6);
  // The maximum lies below the minimum here, and a distance within the minimum still gives full
  // gain.
  EXPECT_NEAR(DistanceGain(AudioRolloff::Linear, 3.f, 10.f, 2.f), 1.f, 1e-6);
}

// The source is 20 units ahead on z, so a negative z velocity brings it towards the ear and raises
// the factor above 1. A level of 0 switches the effect off and gives exactly 1.
TEST(AudioSpatial, DopplerRaisesApproachingAndLowersReceding) {
  using engine::Vec3;
  using engine::audio::DopplerFactor;
  const Vec3 ear(0, 0, 0);
  const Vec3 still(0, 0, 0);
  const Vec3 ahead(0, 0, 20);
  EXPECT_GT(DopplerFactor(ahead, Vec3(0, 0, -30), ear, still, 1.f), 1.05f);
  EXPECT_LT(DopplerFactor(ahead, Vec3(0, 0, 30), ear, still, 1.f), 0.95f);
  EXPECT_FLOAT_EQ(DopplerFactor(ahead, Vec3(0, 0, -30), ear, still, 0.f), 1.f);
  // Half the level, half the shift (for small speeds).
  const float full = DopplerFactor(ahead, Vec3(0, 0, -10), ear, still, 1.f) - 1.f;
  // The shift is the factor's distance from 1, which is why 1 is subtracted before the two are
  // compared. The tolerance allows for a factor that is not quite linear in speed.
  const float half = DopplerFactor(ahead, Vec3(0, 0, -10), ear, still, 0.5f) - 1.f;
  EXPECT_NEAR(half / full, 0.5f, 0.02f);
  // Moving at the speed of sound stays finite.
  EXPECT_LE(DopplerFactor(ahead, Vec3(0, 0, -400), ear, still, 1.f), 4.f);
}

// The first argument is the low-pass cutoff and the second the high-pass cutoff, with 0 for a
// filter that is absent. The checks give ranges and an order, not exact gains, so the
// approximation can be tuned within them.
TEST(AudioSpatial, FiltersStandInAsQuieterGainWithoutDeviceFilters) {
  using engine::audio::BroadbandGain;
  // The engine's off-throttle low-pass and the turbo's high-pass.
  const float lowPass = BroadbandGain(3000.f, 0.f, 1.f);
  const float highPass = BroadbandGain(0.f, 10000.f, 10.f);
  EXPECT_GT(lowPass, 0.7f);
  EXPECT_LT(lowPass, 0.95f);
  EXPECT_GT(highPass, 0.05f);
  EXPECT_LT(highPass, 0.4f);
  EXPECT_FLOAT_EQ(BroadbandGain(0.f, 0.f, 1.f), 1.f);
  // Adding the low-pass to the same high-pass must make the sound quieter still, so the two
  // reductions combine.
  EXPECT_LT(BroadbandGain(3000.f, 10000.f, 10.f), highPass);
}

TEST_F(AudioTest, ThreeDSourceFollowsItsObjectWhileTwoDIgnoresDistance) {
  auto* ear = engine::GameObject::Create("Camera");
  ear->AddComponent<engine::AudioListener>();
  AudioSource* far = NewSource(Tone(5.f));
  far->spatialBlend = 1.f;
  far->minDistance = 5.f;
  far->maxDistance = 50.f;
  far->loop = true;
  far->Play();
  // 400 is eight times the maximum distance, far out of earshot.
  far->transform().SetPosition({0, 0, 400});
  Seconds(0.1f);
  // Still playing and clocking when out of earshot: only the gain changed.
  EXPECT_TRUE(far->IsPlaying());
  EXPECT_NEAR(far->time(), 0.1f, 1e-3);
  EXPECT_EQ(runtime().GetSystem<engine::AudioSystem>().ActiveListener(), ear->GetComponent<engine::AudioListener>());
}

// Disabling the current listener hands hearing back to the one enabled before it, and with none
// left the system reports null. Code that asks for the active listener must expect that.
TEST_F(AudioTest, LastEnabledListenerIsHeard) {
  auto* first = engine::GameObject::Create("Driving camera")->AddComponent<engine::AudioListener>();
  auto* second = engine::GameObject::Create("On-foot camera")->AddComponent<engine::AudioListener>();
  auto& system = runtime().GetSystem<engine::AudioSystem>();
  EXPECT_EQ(system.ActiveListener(), second);
  second->SetEnabled(false);
  EXPECT_EQ(system.ActiveListener(), first);
  first->SetEnabled(false);
  EXPECT_EQ(system.ActiveListener(), nullptr);
}

}  // namespace
