#pragma once
// A self-running police strobe for a vehicle with its own light arrays (the police
// motorbike): twelve steps of 1 / time seconds each, red on steps 1 and 3, blue on 5 and
// 7, dark the rest, with the siren playing while activeLight and muted otherwise.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Light.h"

namespace game {

class PoliceLights final : public engine::Component {
  ENGINE_COMPONENT(PoliceLights)

 public:
  bool activeLight = true;
  float time = 20.f;  // steps per second
  engine::Ref<engine::AudioSource> policeAudioSource;
  std::vector<engine::AssetRef<engine::AudioClip>> policeAudioClips;
  std::vector<engine::Ref<engine::Light>> RedLights, BlueLights;
  float stepTimer = 0;
  int step = 1;  // 1..12

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void PickClip();
  void Switch(bool red, bool blue);
};

}  // namespace game
