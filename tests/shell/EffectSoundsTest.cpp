/*
 * Plays the seven effect clips of EffectSounds through the one AudioSource on its object and
 * checks that each play replaces the sound before it, and that the source takes its volume from
 * the saved menu volume. Make builds the object and runs its first frame, and the new source stays
 * in the fixture for the test to read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "shell/save/DATA.h"
#include "shell/ui/EffectSounds.h"
#include "tests/support/EngineTest.h"

namespace {

using game::EffectSounds;

std::shared_ptr<engine::AudioClip> Tone(const char* name) {
  // 44100 mono samples at 44100 Hz last one second, so a clip is still playing after the two
  // frames the test runs.
  return engine::AudioClip::FromSamples(name, std::vector<int16_t>(44100, 1000), 1, 44100);
}

class EffectSoundsTest : public EngineTest {
 protected:
  EffectSounds* Make() {
    auto* object = engine::GameObject::Create("Effects");
    source = object->AddComponent<engine::AudioSource>();
    auto* sounds = object->AddComponent<EffectSounds>();
    sounds->SprayRim = Tone("spray_rim");
    sounds->SprayBody = Tone("spray_body");
    sounds->ChangeRing = Tone("part");
    sounds->ButtonClick = Tone("click");
    sounds->Fixer = Tone("fixer");
    sounds->Decal = Tone("decal");
    sounds->NewCarUnlocked = Tone("new_car");
    // A menu volume saved before Make is already in the source's volume after this frame, as the
    // 0.7 case below relies on.
    runtime().RunFrames(1);
    return sounds;
  }
  engine::AudioSource* source = nullptr;
};

TEST_F(EffectSoundsTest, EachPlayCutsOffTheSoundBeforeIt) {
  game::DATA::SetFloat("MenuVol", 1);
  EffectSounds* sounds = Make();
  const std::pair<void (EffectSounds::*)(), engine::AssetRef<engine::AudioClip> EffectSounds::*> plays[] = {
      {&EffectSounds::SprayRimPlay, &EffectSounds::SprayRim},     {&EffectSounds::SprayBodyPlay, &EffectSounds::SprayBody},
      {&EffectSounds::ChangeRingPlay, &EffectSounds::ChangeRing}, {&EffectSounds::ButtonClickPlay, &EffectSounds::ButtonClick},
      {&EffectSounds::FixerPlay, &EffectSounds::Fixer},           {&EffectSounds::DecalPlay, &EffectSounds::Decal},
      {&EffectSounds::NewCarPlay, &EffectSounds::NewCarUnlocked},
  };
  for (const auto& [play, clip] : plays) {
    // The click leaves a sound running that the next play has to replace; in the click's own case
    // the same clip must start over.
    sounds->ButtonClickPlay();
    (sounds->*play)();
    runtime().RunFrames(2);
    EXPECT_EQ(source->clip(), sounds->*clip);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(source->time(), 0.f);
    EXPECT_LT(source->time(), 0.1f) << "started again, not carried on";
  }
}

TEST_F(EffectSoundsTest, VolumeFollowsTheMenuVolume) {
  EffectSounds* sounds = Make();
  EXPECT_EQ(source->volume(), 0.f) << "a menu volume never saved is silent";
  sounds->gameObject().SendMessage("UpdateVol", 0.4f);
  EXPECT_FLOAT_EQ(source->volume(), 0.4f);

  game::DATA::SetFloat("MenuVol", 0.7f);
  // This builds a second object and points source at its AudioSource, so the check no longer reads
  // the first one.
  Make();
  EXPECT_FLOAT_EQ(source->volume(), 0.7f);
}

}  // namespace
