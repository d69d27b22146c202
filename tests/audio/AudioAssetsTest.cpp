// Clips named by data resolve through the asset roots: the generated sounds, and refusals
// for files that are not audio.

#include "engine/assets/Assets.h"
#include "engine/audio/AudioAssets.h"
#include "tests/audio/AudioTest.h"

namespace {

class AudioAssetsTest : public AudioTest {
 protected:
  AudioAssetsTest() { engine::AudioAssets::Register(); }
};

TEST_F(AudioAssetsTest, AGeneratedSoundLoadsByName) {
  auto clip = engine::Assets::Load<engine::AudioClip>("horn");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->State(), engine::AudioClip::LoadState::Loaded);
  EXPECT_EQ(clip->Name(), "horn");
  EXPECT_GT(clip->Length(), 0.1f);
}

TEST_F(AudioAssetsTest, AMissingSoundIsNoneWithAReason) {
  EXPECT_EQ(engine::Assets::Load<engine::AudioClip>("no_such_sound"), nullptr);
  EXPECT_TRUE(Logged("no_such_sound"));
}

}  // namespace
