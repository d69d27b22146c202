#pragma once
// The driving HUD's police button, shown only when the selected car has a light bar from
// the garage: each press starts or pauses the chosen siren (resuming where it paused) and
// switches the car's light bar (types 1..4 one bar each, 5 and above bars 1, 2 and 3).
// The player's car is taken 2 s after start; a choice with no clip or no such bar on the
// car (an edited save) leaves that part out.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class Dravik_CarControllerV3;

class PolicyLightManager final : public engine::Component {
  ENGINE_COMPONENT(PolicyLightManager)

 public:
  engine::Ref<engine::GameObject> policyButton;
  engine::Ref<engine::AudioSource> AudioSourcePolicey;
  std::vector<engine::AssetRef<engine::AudioClip>> PolicySiren;
  engine::Ref<Dravik_CarControllerV3> PlayerCar;
  int lightBarType = 0;
  bool sirenOn = false;

  void Fields(engine::FieldVisitor& v) override;

  void PolicyCall();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine TakeCar();
  void ToggleBar(int child);
};

}  // namespace game
