#pragma once
// An on-screen steering wheel: grabbed and turned around its centre with a finger or the
// mouse, it reports its rotation in degrees (clockwise on screen, steering right, is
// positive) and turns back to straight once let go. The element itself turns with it.
#include "engine/core/Component.h"
#include "engine/input/VirtualSteeringWheel.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class SteeringWheelWidget final : public Component,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IDragHandler,
                                  public IInitializePotentialDragHandler {
  ENGINE_COMPONENT(SteeringWheelWidget)

 public:
  float maximumAngle = 270.f;         // degrees either way
  float returnSpeed = 400.f;          // degrees per second back to straight
  float centreDeadZoneRadius = 5.f;   // pixels around the centre that give no direction

  void Fields(FieldVisitor& v) override;

  float wheelAngle() const { return wheel_.Angle(); }
  bool Pressed() const { return wheel_.Pressed(); }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  Vec2 ScreenCentre() const;
  // Straight and let go, with the current settings.
  void ResetWheel();
  void Show();

  VirtualSteeringWheel wheel_;
};

}  // namespace engine
