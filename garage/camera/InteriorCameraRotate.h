#pragma once
// Looks round from the driver's seat: a one-finger drag or the mouse turns the camera,
// the yaw wrapping at 360 degrees and the pitch held within maxYAngle. Enabled by
// CameraSwitch when a glide to the seat ends.
//
// Scene data: on the garage camera object.
#include "engine/core/Component.h"

namespace game {

class InteriorCameraRotate final : public engine::Component {
  ENGINE_COMPONENT(InteriorCameraRotate)

 public:
  float sensitivity = 10;  // degrees per pixel (touch) or axis unit (mouse)
  float maxYAngle = 80;    // degrees

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, sensitivity);
    FIELD(v, maxYAngle);
  }

  // x: yaw, y: pitch (degrees); CameraSwitch resets it when it glides to the seat.
  engine::Vec2 currentRotation{0.f};

 protected:
  void Update() override;
};

}  // namespace game
