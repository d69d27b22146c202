/*
 * Drives audio sources over simulated time and supplies them with synthetic sound, either as clips
 * made in memory or as real files written through libsndfile into the test's data folder. A test
 * usually passes a clip to NewSource, starts it and lets Seconds run the frames that move its
 * clock. Tones are computed and not random, so each run sees the same samples.
 */
#pragma once
// A headless runtime (silent audio device) with helpers to make clips and sound files.
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

class AudioTest : public EngineTest {
 protected:
  // Fifty frames a second, so the 0.7 s used in several tests is 35 frames.
  static constexpr float kFrame = 1.f / 50.f;

  void Seconds(float seconds) { runtime().RunSeconds(seconds, kFrame); }

  // A sine tone of `seconds` at 8 kHz mono.
  static engine::AssetRef<engine::AudioClip> Tone(float seconds, int channels = 1, int rate = 8000) {
    const auto frames = static_cast<size_t>(seconds * static_cast<float>(rate));
    std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
      // Dividing by the channel count turns the sample index into a frame index, so the channels
      // of one frame carry the same value.
      samples[i] = static_cast<int16_t>(8000 * std::sin(0.3 * static_cast<double>(i / static_cast<size_t>(channels))));
    }
    return engine::AudioClip::FromSamples("tone", std::move(samples), channels, rate);
  }

  engine::AudioSource* NewSource(engine::AssetRef<engine::AudioClip> clip, bool playOnAwake = false) {
    auto* object = engine::GameObject::Create("Speaker");
    // The object stays inactive while the source is set up, because activation is what starts a
    // source with playOnAwake. Added to an active object, it would wake before its clip and flag
    // are set.
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = playOnAwake;
    source->SetClip(std::move(clip));
    object->SetActive(true);
    return source;
  }

  // Writes a tone file of the given libsndfile format; returns its path.
  std::filesystem::path WriteSoundFile(const std::string& name, int format, int channels, int rate, int frames) {
    const auto path = dataDir() / name;
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    // EXPECT_NE records the failure but does not return, so this keeps the null handle away from
    // the calls below.
    if (file == nullptr) return path;
    std::vector<short> samples(static_cast<size_t>(frames * channels));
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<short>(9000 * std::sin(0.05 * static_cast<double>(i / static_cast<size_t>(channels))));
    }
    // The count is in frames, not samples: libsndfile reads frames times channels values from the
    // buffer.
    sf_writef_short(file, samples.data(), frames);
    // Closing completes the file, so it has to happen before a test loads or truncates it.
    sf_close(file);
    return path;
  }

  // Keeps the first `fraction` of a file's bytes.
  static void Truncate(const std::filesystem::path& path, double fraction) {
    const auto size = std::filesystem::file_size(path);
    // The cast drops any fraction of a byte, so the result is never longer than asked for.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(static_cast<double>(size) * fraction));
  }
};
