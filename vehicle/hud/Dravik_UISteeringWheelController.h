#pragma once
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SteeringWheelWidget.h"

namespace game {

// Turns the on-screen steering wheel's angle into a steering value while the wheel is the
// chosen mobile controller.
class Dravik_UISteeringWheelController final : public engine::Component {
  ENGINE_COMPONENT(Dravik_UISteeringWheelController)

 public:
  float input = 0;                                 // -1..1
  float steeringWheelMaximumsteerAngle = 270.f;    // degrees of wheel turn for full steer
  engine::Ref<engine::SteeringWheelWidget> steeringWheelWidget;
  engine::Ref<engine::GameObject> wheelObject;
  engine::Ref<engine::RectTransform> wheelRect;
  engine::Ref<engine::CanvasGroup> wheelCanvasGroup;

  void Fields(engine::FieldVisitor& v) override;

  bool isSteeringWheelPressed() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
