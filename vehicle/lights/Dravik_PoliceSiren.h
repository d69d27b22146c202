#pragma once
// The red and blue lights of a police car. Switched on, they flash on game time in every
// third twentieth of a second: red in even seconds, blue in odd ones (and on red's flashes
// left as they were); between flashes, and when switched off, they fade out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Light.h"

namespace game {

class Dravik_PoliceSiren final : public engine::Component {
  ENGINE_COMPONENT(Dravik_PoliceSiren)

 public:
  enum class SirenMode { Off = 0, On = 1 };

  SirenMode sirenMode = SirenMode::Off;
  std::vector<engine::Ref<engine::Light>> redLights, blueLights;

  void Fields(engine::FieldVisitor& v) override;

  void SetSiren(bool on) { sirenMode = on ? SirenMode::On : SirenMode::Off; }

 protected:
  void Update() override;
};

}  // namespace game
