// The self-running police strobe of vehicles with their own light arrays: red twice, blue
// twice, then dark, every 0.6 s, with the siren sounding only while it runs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/lights/PoliceLights.h"

namespace {

using game::PoliceLights;

class PoliceLightsTest : public VehicleTest {
 protected:
  PoliceLightsTest() {
    engine::GameObject* bike = engine::GameObject::Create("Bike");
    // The bike is kept inactive until its lights, siren and clip are assigned, so the strobe
    // starts with all of them.
    bike->SetActive(false);
    strobe = bike->AddComponent<PoliceLights>();
    siren = bike->AddComponent<engine::AudioSource>();
    siren->loop = true;
    strobe->policeAudioSource = siren;
    // 44100 samples at 44100 Hz make a clip of 1 s. The test runs longer than that, so the siren
    // must loop to be still playing at the end.
    strobe->policeAudioClips = {engine::AudioClip::FromSamples("Wail", std::vector<int16_t>(44100, 800), 1, 44100)};
    for (int i = 0; i < 2; ++i) {
      strobe->RedLights.emplace_back(engine::GameObject::Create("Red")->AddComponent<engine::Light>());
      strobe->BlueLights.emplace_back(engine::GameObject::Create("Blue")->AddComponent<engine::Light>());
    }
    bike->SetActive(true);
  }
  // Red() and Blue() need both lamps of their colour and Dark() needs all four off, so one lamp
  // lit alone satisfies none of them.
  bool Red() const { return strobe->RedLights[0]->Enabled() && strobe->RedLights[1]->Enabled(); }
  bool Blue() const { return strobe->BlueLights[0]->Enabled() && strobe->BlueLights[1]->Enabled(); }
  bool Dark() const {
    for (const auto& l : strobe->RedLights)
      if (l->Enabled()) return false;
    for (const auto& l : strobe->BlueLights)
      if (l->Enabled()) return false;
    return true;
  }

  PoliceLights* strobe = nullptr;
  engine::AudioSource* siren = nullptr;
};

TEST_F(PoliceLightsTest, StrobesRedTwiceThenBlueTwiceEverySixTenthsWithTheSiren) {
  // The fixture never gives the source a clip, so this one was put there by the strobe.
  ASSERT_NE(siren->clip().Get(), nullptr);
  EXPECT_TRUE(siren->IsPlaying());
  constexpr float kStep = 0.025f;  // s: two frames to each 0.05 s step of the pattern
  std::vector<float> redStarts;
  bool wasRed = false;
  // 72 frames of 0.025 s are 1.8 s, three full cycles, enough for the two red starts needed below.
  for (int frame = 0; frame < 72; ++frame) {
    runtime().RunFrames(1, kStep);
    const int step = strobe->step;
    SCOPED_TRACE(step);
    if (step == 1 || step == 3) {
      EXPECT_TRUE(Red());
      EXPECT_FALSE(Blue());
    } else if (step == 5 || step == 7) {
      EXPECT_TRUE(Blue());
      EXPECT_FALSE(Red());
    } else {
      EXPECT_TRUE(Dark());
    }
    // Step 1 lasts two frames; wasRed lets only the first of them count as a start.
    if (step == 1 && !wasRed) redStarts.push_back(static_cast<float>(frame) * kStep);
    wasRed = step == 1;
    EXPECT_FALSE(siren->mute);
  }
  ASSERT_GE(redStarts.size(), 2u);
  for (size_t i = 1; i < redStarts.size(); ++i) EXPECT_NEAR(redStarts[i] - redStarts[i - 1], 0.6f, 1e-3f);

  strobe->activeLight = false;
  runtime().RunFrames(1, kStep);
  EXPECT_TRUE(Dark());
  // Switching off mutes the siren without any need to stop it.
  EXPECT_TRUE(siren->mute);
  runtime().RunFrames(10, kStep);
  EXPECT_TRUE(Dark());

  strobe->activeLight = true;
  bool lit = false;
  // 24 frames are one whole 0.6 s cycle, so a lit step must turn up wherever the pattern resumes.
  for (int frame = 0; frame < 24; ++frame) {
    runtime().RunFrames(1, kStep);
    lit = lit || !Dark();
  }
  EXPECT_TRUE(lit);
  EXPECT_FALSE(siren->mute);
  EXPECT_TRUE(siren->IsPlaying());
}

}  // namespace
