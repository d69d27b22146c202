#pragma once
// The garage's feedback sounds, all on the one audio source of this object: a click for
// stepping through the cars, and a sound for each kind of purchase. Each play cuts off the
// sound before it. The volume follows the menu volume ("MenuVol"); the settings screen
// sends "UpdateVol" (float) when its slider moves.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class EffectSounds final : public engine::Component {
  ENGINE_COMPONENT(EffectSounds)

 public:
  engine::AssetRef<engine::AudioClip> SprayRim;        // a colour on rims, spoiler, interior, windows or decals
  engine::AssetRef<engine::AudioClip> SprayBody;       // a body colour
  engine::AssetRef<engine::AudioClip> ChangeRing;      // a part installed
  engine::AssetRef<engine::AudioClip> ButtonClick;     // stepping to another car
  engine::AssetRef<engine::AudioClip> Fixer;           // spoiler or suspension
  engine::AssetRef<engine::AudioClip> Decal;           // a decal or rear-window sticker
  engine::AssetRef<engine::AudioClip> NewCarUnlocked;  // a car bought

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, SprayRim);
    FIELD(v, SprayBody);
    FIELD(v, ChangeRing);
    FIELD(v, ButtonClick);
    FIELD(v, Fixer);
    FIELD(v, Decal);
    FIELD(v, NewCarUnlocked);
  }

  void SprayRimPlay() { Play(SprayRim); }
  void SprayBodyPlay() { Play(SprayBody); }
  void ChangeRingPlay() { Play(ChangeRing); }
  void ButtonClickPlay() { Play(ButtonClick); }
  void FixerPlay() { Play(Fixer); }
  void DecalPlay() { Play(Decal); }
  void NewCarPlay() { Play(NewCarUnlocked); }
  void UpdateVol(float volume);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Play(const engine::AssetRef<engine::AudioClip>& clip);
  engine::AudioSource* Source() const;
};

}  // namespace game
