#include "engine/ui/SteeringWheelWidget.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SteeringWheelWidget::Fields(FieldVisitor& v) {
  FIELD(v, maximumAngle);
  FIELD(v, returnSpeed);
  FIELD(v, centreDeadZoneRadius);
}

void SteeringWheelWidget::Awake() { ResetWheel(); }

void SteeringWheelWidget::ResetWheel() {
  wheel_ = VirtualSteeringWheel({maximumAngle, returnSpeed, centreDeadZoneRadius});
}

Vec2 SteeringWheelWidget::ScreenCentre() const {
  if (const auto* rect = GetComponent<RectTransform>()) {
    const auto corners = rect->WorldCorners();
    return Vec2((corners[0] + corners[2]) * 0.5f);
  }
  return Vec2(transform().Position());
}

void SteeringWheelWidget::OnPointerDown(PointerEventData& data) { wheel_.Press(data.position, ScreenCentre()); }
void SteeringWheelWidget::OnPointerUp(PointerEventData&) { wheel_.Release(); }
void SteeringWheelWidget::OnDrag(PointerEventData& data) { wheel_.Drag(data.position, ScreenCentre()); }
// The wheel turns from the first pixel of movement.
void SteeringWheelWidget::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void SteeringWheelWidget::Update() {
  wheel_.Update(Time::UnscaledDeltaTime());
  Show();
}

void SteeringWheelWidget::OnDisable() {
  ResetWheel();
  Show();
}

// Screen y points up, so a clockwise turn is a negative turn about the view axis.
void SteeringWheelWidget::Show() { transform().SetLocalRotation(math::Euler(0, 0, -wheel_.Angle())); }

}  // namespace engine
