// The generated sound effects: sane levels, the same bytes every run, loops without a
// click at the seam, engine loops rising in pitch, and files the clip decoder reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/WavWriter.h"

namespace {

using soundgen::Signal;

// Strongest repetition rate of the signal between `lowHz` and `highHz`, by autocorrelation.
double RepetitionHz(const Signal& s, double lowHz, double highHz) {
  const auto shortest = static_cast<size_t>(soundgen::kSampleRate / highHz);
  const auto longest = static_cast<size_t>(soundgen::kSampleRate / lowHz);
  double best = -1e30;
  size_t bestLag = shortest;
  for (size_t lag = shortest; lag <= longest; ++lag) {
    double sum = 0;
    for (size_t i = 0; i + lag < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i + lag];
    sum /= static_cast<double>(s.size() - lag);
    if (sum > best) {
      best = sum;
      bestLag = lag;
    }
  }
  return soundgen::kSampleRate / static_cast<double>(bestLag);
}

TEST(SoundRecipes, EverySoundIsAudibleWithinFullScaleAndRepeatable) {
  ASSERT_GE(soundgen::SoundRecipes().size(), 20u);
  for (const auto& recipe : soundgen::SoundRecipes()) {
    SCOPED_TRACE(recipe.name);
    const Signal first = recipe.make();
    ASSERT_FALSE(first.empty());
    float peak = 0;
    for (float x : first) {
      ASSERT_TRUE(std::isfinite(x));
      peak = std::max(peak, std::abs(x));
    }
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(peak, 0.3f);
    EXPECT_EQ(recipe.make(), first);
  }
}

TEST(SoundRecipes, LoopsJoinWithoutAClick) {
  for (const auto& recipe : soundgen::SoundRecipes()) {
    if (!recipe.loops) continue;
    SCOPED_TRACE(recipe.name);
    const Signal s = recipe.make();
    // A click is a step larger than the sound itself makes: compare with its 99th percentile.
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    const float usualLargest = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), 1.5f * usualLargest + 1e-3f);
  }
}

TEST(SoundRecipes, EngineLoopsRiseInFiringRate) {
  std::map<std::string, Signal> loops;
  for (const auto& recipe : soundgen::SoundRecipes()) {
    if (recipe.name.starts_with("engine_") && recipe.loops) loops[recipe.name] = recipe.make();
  }
  struct Case {
    const char* name;
    double firingHz;
  };
  for (const Case& c : {Case{"engine_idle", 27}, Case{"engine_low", 60}, Case{"engine_mid", 110},
                        Case{"engine_high", 180}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(loops.contains(c.name));
    const double measured = RepetitionHz(loops[c.name], c.firingHz * 0.7, c.firingHz * 1.4);
    EXPECT_NEAR(measured, c.firingHz, c.firingHz * 0.1);
  }
}

// Sign changes per second: a thud crosses zero rarely, a crunch more often, a swish of
// leaves almost as often as hiss.
double ZeroCrossingsPerSecond(const Signal& s) {
  size_t crossings = 0;
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
  return static_cast<double>(crossings) * soundgen::kSampleRate / static_cast<double>(s.size());
}

TEST(SoundRecipes, FootstepsOnEachGroundSoundApart) {
  // Surfaces from dullest to brightest; every step of one is at least twice as bright as
  // every step of the one before.
  double brightestBefore = 0;
  for (const char* surface : {"footstep_hard_", "footstep_dirt_", "footstep_grass_"}) {
    SCOPED_TRACE(surface);
    double dullest = 1e30, brightest = 0;
    int variants = 0;
    for (const auto& recipe : soundgen::SoundRecipes()) {
      if (!recipe.name.starts_with(surface)) continue;
      const double rate = ZeroCrossingsPerSecond(recipe.make());
      dullest = std::min(dullest, rate);
      brightest = std::max(brightest, rate);
      ++variants;
    }
    EXPECT_EQ(variants, 3);
    EXPECT_GT(dullest, 2 * brightestBefore);
    brightestBefore = brightest;
  }
}

TEST(SoundRecipes, WrittenFilesDecodeToTheSameLength) {
  // One folder per process: test runs of several checkouts share the temporary folder.
  const auto folder = std::filesystem::temp_directory_path() / ("soundgen-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const auto& recipe : soundgen::SoundRecipes()) {
    SCOPED_TRACE(recipe.name);
    const Signal s = recipe.make();
    const auto path = folder / (recipe.name + ".wav");
    ASSERT_TRUE(soundgen::WriteWav(path, s));
    const auto clip = engine::AudioClip::LoadFromFile(path.string());
    ASSERT_EQ(clip->State(), engine::AudioClip::LoadState::Loaded) << clip->Error();
    EXPECT_EQ(clip->Frames(), static_cast<int64_t>(s.size()));
    EXPECT_EQ(clip->SampleRate(), soundgen::kSampleRate);
    EXPECT_EQ(clip->Channels(), 1);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
