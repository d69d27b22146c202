#pragma once
// Tints a lamp's glowing part in its light's colour, once, when the lamp is made.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace game {

class Dravik_LightEmission final : public engine::Component {
  ENGINE_COMPONENT(Dravik_LightEmission)

 public:
  void Fields(engine::FieldVisitor& v) override { FIELD(v, lightRenderer); }

  engine::Ref<engine::Renderer> lightRenderer;  // its first material shows the colour

 protected:
  void Awake() override;
};

}  // namespace game
