/*
 * Converts the angle of the wheel widget into a steering input, as a fraction of the maximum
 * angle. It does so only while the settings choose the steering wheel.
 */
#include "vehicle/hud/Dravik_UISteeringWheelController.h"

#include "engine/core/Math.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {
namespace {

bool WheelChosen() {
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  return settings != nullptr && settings->mobileController == Dravik_Settings::MobileController::SteeringWheel;
}

}  // namespace

void Dravik_UISteeringWheelController::Fields(engine::FieldVisitor& v) {
  FIELD(v, steeringWheelMaximumsteerAngle);
  FIELD(v, steeringWheelWidget);
  FIELD(v, wheelObject);
  FIELD(v, wheelRect);
  FIELD(v, wheelCanvasGroup);
}

void Dravik_UISteeringWheelController::Awake() {
  if (!wheelObject) return;
  // The wheel starts visible only if its canvas group and rect are set and the mode is chosen.
  wheelObject->SetActive(wheelCanvasGroup && wheelRect && WheelChosen());
}

void Dravik_UISteeringWheelController::Update() {
  // A zero maximum angle would divide by zero; input then keeps its last value.
  if (!WheelChosen() || !steeringWheelWidget || steeringWheelMaximumsteerAngle == 0.f) return;
  // Two decimals, halves to even.
  input = engine::math::Round(steeringWheelWidget->wheelAngle() / steeringWheelMaximumsteerAngle * 100.f) / 100.f;
}

// Dravik_MobileButtons reads input even when the wheel is hidden, so an old angle must not remain.
void Dravik_UISteeringWheelController::OnDisable() { input = 0; }

bool Dravik_UISteeringWheelController::isSteeringWheelPressed() const {
  return steeringWheelWidget && steeringWheelWidget->Pressed();
}

}  // namespace game
