// Main-thread cost of one audio frame with 64 moving 3-D sources: listener placement,
// per-source attenuation, Doppler and voice updates. Mixing itself runs on OpenAL's thread.
// Without a sound card, ALSOFT_DRIVERS=null gives OpenAL Soft an output to measure with.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int kSources = 64;

engine::AssetRef<engine::AudioClip> Tone() {
  std::vector<int16_t> samples(44100);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(6000 * std::sin(0.05 * static_cast<double>(i)));
  return engine::AudioClip::FromSamples("tone", std::move(samples), 1, 44100);
}

// `headless` picks the silent device; otherwise OpenAL Soft's default output.
void RunFrames(benchmark::State& state, bool headless) {
  engine::Runtime runtime(engine::RuntimeOptions{headless, {}});
  auto& audio = runtime.GetSystem<engine::AudioSystem>();
  // Machines without a sound card fall back to the silent device; say which was measured.
  state.SetLabel(audio.Device().IsSilent() ? "silent device" : "OpenAL device");
  engine::GameObject::Create("Listener")->AddComponent<engine::AudioListener>();
  const auto clip = Tone();
  std::vector<engine::GameObject*> speakers;
  for (int i = 0; i < kSources; ++i) {
    auto* speaker = engine::GameObject::Create("Speaker");
    auto* source = speaker->AddComponent<engine::AudioSource>();
    source->spatialBlend = 1.f;
    source->loop = true;
    source->SetClip(clip);
    source->Play();
    speakers.push_back(speaker);
  }
  float t = 0;
  for (auto _ : state) {
    t += 1.f / 60.f;
    for (int i = 0; i < kSources; ++i) {
      const float a = t + static_cast<float>(i);
      speakers[static_cast<size_t>(i)]->transform().SetPosition({30 * std::cos(a), 0, 30 * std::sin(a)});
    }
    runtime.Tick(1.f / 60.f);
  }
}

void BM_Frame64SourcesOpenAL(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_Frame64SourcesOpenAL);

void BM_Frame64SourcesSilent(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_Frame64SourcesSilent);

}  // namespace

