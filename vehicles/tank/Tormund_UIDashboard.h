#pragma once
// The tank's screen layer: shown while a controllable tank is driven, hidden otherwise (when
// disableUIWhenNoVehicle); its on-screen sticks only with on-screen control. It follows the
// tank that last announced itself.
#include "engine/core/Component.h"
#include "vehicles/tank/Tormund_TankController.h"

namespace game {

class Tormund_UIDashboard final : public engine::Component {
  ENGINE_COMPONENT(Tormund_UIDashboard)

 public:
  engine::Ref<engine::GameObject> UIRoot;
  engine::Ref<engine::GameObject> mobileControllers;
  bool disableUIWhenNoVehicle = true;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, UIRoot);
    FIELD(v, mobileControllers);
    FIELD(v, disableUIWhenNoVehicle);
  }

  Tormund_TankController* currentTankController() const { return tank_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Ref<Tormund_TankController> tank_;
};

}  // namespace game
