#pragma once
// The parking map's help box, shown on every visit until its button is pressed once.
// Message (button): "Ok_I_Agreed".
#include "engine/core/Component.h"

namespace game {

class ParkingHelpBox final : public engine::Component {
  ENGINE_COMPONENT(ParkingHelpBox)

 public:
  void Ok_I_Agreed();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
