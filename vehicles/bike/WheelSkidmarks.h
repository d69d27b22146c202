#pragma once
// A bike wheel's link to the scene's skid-mark store; the controller switches it with the
// wheel's ground contact.
#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/bike/Skidmarks.h"

namespace game {


class WheelSkidmarks final : public engine::Component {
  ENGINE_COMPONENT(WheelSkidmarks)

 public:
  engine::Ref<engine::GameObject> skidCaller;  // the bike
  float startSlipValue = 0.4f;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, skidCaller);
    FIELD(v, startSlipValue);
  }

  Skidmarks* Store() const { return skidmarks_.Get(); }
  engine::WheelCollider* Wheel() const { return wheel_.Get(); }

 protected:
  void Start() override;

 private:
  engine::Ref<Skidmarks> skidmarks_;
  engine::Ref<engine::WheelCollider> wheel_;
};

}  // namespace game
