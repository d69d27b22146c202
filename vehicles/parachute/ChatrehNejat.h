#pragma once
// The on-foot character's parachute. Its open button, shown by the character controller
// while the character falls fast, opens it: the phone goes away, the body is freed to turn,
// the fall stops costing health, the canopy grows over the head and the glide takes over the
// rigid body, steered by the flight stick's "PilotRoll" and "PilotPitch". The first touch of
// anything closes it and gives the body back to the controller, upright.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHooks.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

class CamPivotController;
class ThirdPersonController;

struct ParachuteIKPoints {
  engine::Ref<engine::GameObject> Spine, rightHand, leftHand, rightFoot, leftFoot;
  void Fields(engine::FieldVisitor& v) {
    FIELD(v, Spine);
    FIELD(v, rightHand);
    FIELD(v, leftHand);
    FIELD(v, rightFoot);
    FIELD(v, leftFoot);
  }
};

class ChatrehNejat final : public engine::Component, public engine::AnimatorIKHandler {
  ENGINE_COMPONENT(ChatrehNejat)

 public:
  static constexpr float kOpenCameraDistance = 30;  // m
  static constexpr float kClosedScale = 0.1f, kOpenScale = 1.5f;

  float ForwardSpeed = 200;  // N per unit of throttle
  float lift = 135;          // N per m/s of speed
  float Yaw_Force = 0, Roll_Force = 0, Pitch_Force = 0;  // N m at full stick
  float throttle = 0;
  engine::Ref<engine::GameObject> OpenChatrBtn, TPSButtons, Chatr_UI, ChatrOBJ;
  engine::Ref<engine::Rigidbody> PlayerRigid;
  engine::Ref<engine::Animator> PlayerAnimator;
  engine::Ref<ThirdPersonController> Controller;
  engine::Ref<CamPivotController> TPScam;  // found when unset
  engine::AssetRef<engine::AnimatorController> ThirdPersonAnimatorController, DrivingAnimator;
  ParachuteIKPoints IKPoints;

  void Fields(engine::FieldVisitor& v) override;

  void Open_Cahatr();
  void Close_Chatr();
  bool IsOpen() const { return isOpen_; }
  void OnAnimatorIK(int layerIndex) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool isOpen_ = false;
  float savedCameraDistance_ = 3;
  // Whether the on-foot controls were up when it opened: closing puts back only what it hid.
  bool touchButtonsShown_ = false;
  float rollInput_ = 0, pitchInput_ = 0, yawInput_ = 0;
};

}  // namespace game
