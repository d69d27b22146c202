/*
 * Builds a sound as a child object beneath an owner, with one configured audio source on it, and
 * can then add a low-pass or high-pass filter to that same object. Nothing is stored between
 * calls, so the returned pointer is the caller's handle to the sound.
 */
#include "vehicle/car/Dravik_CreateAudioSource.h"

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Find.h"

namespace game {

engine::AudioSource* Dravik_CreateAudioSource::NewAudioSource(engine::GameObject& owner, const std::string& name,
                                                             float minDistance, float maxDistance, float volume,
                                                             const engine::AssetRef<engine::AudioClip>& clip,
                                                             bool loop, bool playNow, bool destroyAfterFinished) {
  // Found by name and made on first use, so later calls for the same owner share one holder.
  engine::Transform* holder = owner.transform().Find("All Audio Sources");
  if (holder == nullptr) {
    engine::GameObject* made = engine::GameObject::Create("All Audio Sources", owner.GetScene());
    made->transform().SetParent(&owner.transform(), false);
    holder = &made->transform();
  }
  engine::GameObject* object = engine::GameObject::Create(name, owner.GetScene());
  object->transform().SetParent(holder, false);
  // Set in world space after parenting, so the sound starts at the owner's place whatever the
  // holder's own pose.
  object->transform().SetPositionAndRotation(owner.transform().Position(), owner.transform().Rotation());
  auto* source = object->AddComponent<engine::AudioSource>();
  source->playOnAwake = playNow;
  source->minDistance = minDistance;
  source->maxDistance = maxDistance;
  // Both distances must be 0 for 2-D: 0 and 50 still gives 1.
  source->spatialBlend = minDistance == 0 && maxDistance == 0 ? 0.f : 1.f;
  source->dopplerLevel = 0.5f;
  source->loop = loop;
  source->SetVolume(volume);
  source->SetClip(clip);
  if (playNow) source->Play();
  // The delay runs from this call and ignores `loop`, so a looping source goes too.
  if (destroyAfterFinished) engine::Destroy(object, clip ? clip->Length() : 0.f);
  return source;
}

void Dravik_CreateAudioSource::NewLowPassFilter(engine::AudioSource* source, float frequency) {
  if (source == nullptr) return;
  source->gameObject().AddComponent<engine::AudioLowPassFilter>()->cutoffFrequency = frequency;
}

void Dravik_CreateAudioSource::NewHighPassFilter(engine::AudioSource* source, float frequency, float resonance) {
  if (source == nullptr) return;
  auto* filter = source->gameObject().AddComponent<engine::AudioHighPassFilter>();
  filter->cutoffFrequency = frequency;
  filter->highpassResonanceQ = resonance;
}

}  // namespace game
