#pragma once
// Gathers the tank's on-screen controls for the tank, its gun and the camera: gas and
// steer from the controlling stick (or steer from the phone's tilt), the gun's turn and
// elevation from the aiming stick and the drag area. One per scene.
#include <vector>

#include "engine/core/Component.h"
#include "vehicles/tank/Tormund_UIDragController.h"
#include "vehicles/tank/Tormund_UIJoystickController.h"

namespace game {

class Tormund_TankController;

struct MobileInputValues {
  float gas = 0, steer = 0, gunY = 0, gunX = 0;
};

class Tormund_UIMobileButtons final : public engine::Component {
  ENGINE_COMPONENT(Tormund_UIMobileButtons)

 public:
  engine::Ref<engine::GameObject> mainCamera;
  engine::Ref<engine::GameObject> mobileControllers;
  engine::Ref<Tormund_UIJoystickController> controllingJoystick, aimingJoystick;
  engine::Ref<Tormund_UIDragController> aimingDrag;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, mainCamera);
    FIELD(v, mobileControllers);
    FIELD(v, controllingJoystick);
    FIELD(v, aimingJoystick);
    FIELD(v, aimingDrag);
  }

  // The scene's enabled instance, or none.
  static Tormund_UIMobileButtons* Instance();
  MobileInputValues GetValues() const;
  // Tanks that announced themselves while this was enabled.
  std::vector<Tormund_TankController*> tankControllers() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<engine::Ref<Tormund_TankController>> tanks_;
};

}  // namespace game
