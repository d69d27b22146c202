#pragma once
// The tank's screen layer: shown while a controllable tank is driven, hidden otherwise (when
// disableUIWhenNoVehicle); its on-screen sticks only with on-screen control. It follows the
// tank that last announced itself and reads out its gun: the shell's name, "R" while
// reloading or the shells left, the crosshair where the barrel points and the turret's turn.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "vehicles/tank/Tormund_TankController.h"
#include "vehicles/tankgun/Tormund_TankGunController.h"

namespace game {

class Tormund_UIDashboard final : public engine::Component {
  ENGINE_COMPONENT(Tormund_UIDashboard)

 public:
  engine::Ref<engine::GameObject> UIRoot;
  engine::Ref<engine::GameObject> mobileControllers;
  engine::Ref<engine::Text> projectileName;
  engine::Ref<engine::Text> currentAmmo;
  engine::Ref<engine::Image> crosshair;
  engine::Ref<engine::Image> tankRotation;
  bool disableUIWhenNoVehicle = true;
  engine::Ref<engine::Camera> mainCamera;  // the scene's main camera when none is set

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, UIRoot);
    FIELD(v, mobileControllers);
    FIELD(v, projectileName);
    FIELD(v, currentAmmo);
    FIELD(v, crosshair);
    FIELD(v, tankRotation);
    FIELD(v, disableUIWhenNoVehicle);
    FIELD(v, mainCamera);
  }

  Tormund_TankController* currentTankController() const { return tank_.Get(); }
  Tormund_TankGunController* currentGunController() const { return gun_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ShowGun(const Tormund_TankGunController& gun);
  void PlaceCrosshair(const Tormund_TankGunController& gun);

  engine::Ref<Tormund_TankController> tank_;
  engine::Ref<Tormund_TankGunController> gun_;
};

}  // namespace game
