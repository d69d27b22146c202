// The garage's sound player as the scenes place it: every clip is a generated sound.
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSource.h"
#include "shell/ui/EffectSounds.h"
#include "tests/content/ContentTest.h"

namespace {

TEST_F(ContentTest, TheGarageSoundPlayerHasEveryClip) {
  engine::GameObject* prototype = engine::Templates::Load("UI/EffectSounds");
  ASSERT_NE(prototype, nullptr);
  ASSERT_NE(prototype->GetComponent<engine::AudioSource>(), nullptr);
  auto* sounds = prototype->GetComponent<game::EffectSounds>();
  ASSERT_NE(sounds, nullptr);
  for (const auto* clip : {&sounds->SprayRim, &sounds->SprayBody, &sounds->ChangeRing, &sounds->ButtonClick,
                           &sounds->Fixer, &sounds->Decal, &sounds->NewCarUnlocked}) {
    ASSERT_TRUE(*clip);
    EXPECT_GT((*clip)->Length(), 0.f) << (*clip)->Name();
  }
}

}  // namespace
