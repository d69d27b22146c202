#pragma once
// A lamp of the tank: head lights follow the tank's head-light switch, brake lights its
// braking (dim while the head lights are on). The light fades to its target.
#include "engine/core/Component.h"
#include "engine/render/Light.h"

namespace game {

class Tormund_TankController;

class Tormund_Light final : public engine::Component {
  ENGINE_COMPONENT(Tormund_Light)

 public:
  enum class TankLightType { HeadLight = 0, BrakeLight = 1 };
  TankLightType lightType = TankLightType::HeadLight;
  float inertia = 1.f;  // fade speed factor

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, lightType);
    FIELD(v, inertia);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Light> light_;
  engine::Ref<Tormund_TankController> tank_;
};

}  // namespace game
