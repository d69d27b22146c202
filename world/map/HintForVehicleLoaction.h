#pragma once
// The one-time hint about the car finder: shown on every map start until its button is
// pressed once (the plain "HintVehicleLocationFirst" = 1).
// Message (button): "OkIAgree".
#include "engine/core/Component.h"

namespace game {

class HintForVehicleLoaction final : public engine::Component {
  ENGINE_COMPONENT(HintForVehicleLoaction)

 public:
  engine::Ref<engine::GameObject> HintPanel;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, HintPanel); }

  void OkIAgree();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
