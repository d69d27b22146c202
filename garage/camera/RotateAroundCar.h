#pragma once
// Orbits the garage camera round the car while the orbit view is active: a one-finger
// drag or the mouse with its left button held turns it, and the mouse wheel or a pinch
// zooms by changing only the field of view. A press that starts over the UI does
// neither. Enabled by CameraSwitch when a glide to the orbit pose ends; each enable
// takes the orbit angles from where the camera then looks.
//
// Scene data: on the garage camera object.
//   ThisCam       the camera
//   target        the orbit centre; an object "Cam Target" ahead of the camera when none
//   targetOffset  subtracted from the orbit position
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace game {

class RotateAroundCar final : public engine::Component {
  ENGINE_COMPONENT(RotateAroundCar)

 public:
  static constexpr float kDegreesPerPixel = 0.002f;  // times xSpeed or ySpeed

  engine::Ref<engine::Camera> ThisCam;
  engine::Ref<engine::GameObject> target;
  engine::Vec3 targetOffset{0.f};
  float distance = 5;          // m
  float maxDistance = 20;      // m
  float minDistance = 0.6f;    // m
  float xSpeed = 5;            // degrees per 500 pixels
  float ySpeed = 5;            // degrees per 500 pixels
  int yMinLimit = -80;         // degrees
  int yMaxLimit = 80;          // degrees
  float zoomDampening = 5;     // 1/s
  float MouseZoomSpeed = 15;   // degrees of view per wheel notch
  float TouchZoomSpeed = 0.1f; // degrees of view per pixel of pinch
  float ZoomMinBound = 0.1f;   // degrees
  float ZoomMaxBound = 179.9f; // degrees

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, ThisCam);
    FIELD(v, target);
    FIELD(v, targetOffset);
    FIELD(v, distance);
    FIELD(v, maxDistance);
    FIELD(v, minDistance);
    FIELD(v, xSpeed);
    FIELD(v, ySpeed);
    FIELD(v, yMinLimit);
    FIELD(v, yMaxLimit);
    FIELD(v, zoomDampening);
    FIELD(v, MouseZoomSpeed);
    FIELD(v, TouchZoomSpeed);
    FIELD(v, ZoomMinBound);
    FIELD(v, ZoomMaxBound);
  }

  // Orbit presets of the tuning tabs.
  void GoToSideCar() { SetAngles(90, 3); }
  void GoToFrontCar() { SetAngles(180, 3); }
  void GoToBehindCar() { SetAngles(0, 8); }
  void GoToSideFrontCar() { SetAngles(140, 20); }

  float xDeg() const { return xDeg_; }
  float yDeg() const { return yDeg_; }

 protected:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void Init();
  void SetAngles(float x, float y) {
    xDeg_ = x;
    yDeg_ = y;
  }
  void ZoomFov(float delta, float speed);
  void Turn(engine::Vec2 delta);

  float xDeg_ = 0;  // degrees
  float yDeg_ = 0;  // degrees
  float currentDistance_ = 0;
  float desiredDistance_ = 0;
  bool startedOnce_ = false;
};

}  // namespace game
