#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "vehicle/hud/Dravik_UIController.h"
#include "vehicle/hud/Dravik_UIDrag.h"
#include "vehicle/hud/Dravik_UISteeringWheelController.h"

namespace game {

class Dravik_Settings;

// The driving HUD's touch controls: reads the buttons, the wheel and the tilt each frame
// and writes the player car's gas, brake, steer, handbrake and boost inputs. The saved
// options choose the pedal, the gear lever and the tilt gain; the nitro charge runs down
// while nitro is held and is kept between runs.
class Dravik_MobileButtons final : public engine::Component {
  ENGINE_COMPONENT(Dravik_MobileButtons)

 public:
  engine::Ref<Dravik_UIController> gasButton;
  engine::Ref<Dravik_UIController> gradualGasButton;
  engine::Ref<Dravik_UIController> brakeButton;
  engine::Ref<Dravik_UIController> leftButton;
  engine::Ref<Dravik_UIController> rightButton;
  engine::Ref<Dravik_UIController> handbrakeButton;
  engine::Ref<Dravik_UIController> NOSButton;
  engine::Ref<Dravik_UISteeringWheelController> steeringWheel;
  engine::Ref<Dravik_UIDrag> drag;
  engine::Ref<engine::GameObject> gearButton;    // the gear lever, manual-gear option
  engine::Ref<engine::GameObject> GearShifting;  // shown with the "GearCar" option
  engine::Ref<engine::Image> NosCharge;          // the nitro charge bar
  engine::Ref<engine::GameObject> ChargeNosPanel;  // shown when the nitro is empty

  float NosLeft = 1;        // 0..1, remaining nitro charge
  bool IsDraging = false;   // nitro blocked

  void Fields(engine::FieldVisitor& v) override;

  // The HUD's camera button.
  void ChangeCamera();
  // 0 touch buttons, 1 tilt, 2 steering wheel, 3 joystick; other values are ignored.
  void SetMobileController(int type);
  void SaveLastNos();
  // The empty-nitro panel's button: gives the car back its control.
  void CloseChargeNos();
  void onOrOffDragingNos(int value);

  float boostValue() const { return boostValue_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ArrangeForController();
  void SyncNos();
  void ShowCharge();
  static float InputOf(const engine::Ref<Dravik_UIController>& control);

  float gasValue_ = 0, brakeValue_ = 0, leftValue_ = 0, rightValue_ = 0, wheelValue_ = 0;
  float handbrakeValue_ = 0, boostValue_ = 1, gyroValue_ = 0;
  bool vehicleHasNOS_ = false;
  float gyroSensitivity_ = 2;
  engine::Vec3 brakeButtonHome_{0.f};
};

}  // namespace game
