#pragma once
// One wheel of a car, beside the engine's wheel collider on the same object. Each physics
// step (after its car's) it turns the car's state into motor, brake and steer torques for
// its own wheel, with traction control, anti-lock and stability braking, then meets the
// ground: the surface's grip and drag, skid marks, the skid sound and the surface's dust
// (Dravik_WheelCollider_Ground.cpp). Each frame it places the visible wheel model. At
// creation it sets the tyre curves of the behaviour preset.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace game {

class Dravik_CarControllerV3;
class Dravik_Skidmarks;

class Dravik_WheelCollider final : public engine::Component {
  ENGINE_COMPONENT(Dravik_WheelCollider)

 public:
  void Fields(engine::FieldVisitor& v) override;
  int ExecutionOrder() const override { return -10; }

  engine::Ref<engine::GameObject> wheelModel;  // replaced by its pivot at creation
  float camber = 0.f;                          // degrees
  engine::WheelFrictionCurve forwardFrictionCurve;
  engine::WheelFrictionCurve sidewaysFrictionCurve;
  float CarVolume = 1.f;  // 0..1
  float tractionFactor = 1.f;

  // The engine wheel collider on this object (looked up once).
  engine::WheelCollider* wheelCollider();
  Dravik_CarControllerV3* carController() const { return car_.Get(); }
  // Rolling speed, the x axis of the torque curves.
  float wheelSpeed() const { return wheelSpeed_; }
  float WheelRotation() const { return wheelRotation_; }

  // A copy of `curve` with these four values; stiffness unchanged.
  static engine::WheelFrictionCurve SetFrictionCurves(engine::WheelFrictionCurve curve, float extremumSlip,
                                                      float extremumValue, float asymptoteSlip,
                                                      float asymptoteValue);
  // Motor torque through traction control; brake torque through anti-lock braking.
  void ApplyMotorTorque(float torque);
  void ApplyBrakeTorque(float torque);
  // Whether traction control cut this wheel's torque, and anti-lock braking released its
  // brake, in the last physics step.
  bool TCSActive() const { return tcsActive_; }
  bool ABSActive() const { return absActive_; }
  void ApplySteering();
  void WheelAlign();

  // The entry of the ground materials for the surface under the wheel (0 in the air, on an
  // unknown surface or without ground materials).
  int GroundMaterialIndex() const;
  // Forward plus sideways slip, smoothed over about a third of a second.
  float totalSlip() const { return totalSlip_; }
  // Whether any wheel of the car slides more than this one's skid threshold.
  bool IsAnyWheelSkidding() const;
  int LastSkidmark() const { return lastSkidmark_; }
  engine::AudioSource* SkidSound() const { return skidSound_.Get(); }
  // The particle effect of each ground material, in their order (none where it has none).
  const std::vector<engine::Ref<engine::ParticleSystem>>& GroundParticles() const { return groundParticles_; }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void ApplyBehaviorFriction();
  void CreatePivot();
  // Ground contact (Dravik_WheelCollider_Ground.cpp).
  void SetUpGroundContact();
  void UpdateGroundFriction();
  void DriftFriction();
  void UpdateSkidmarks();
  void UpdateSkidSound();
  // A car come to rest makes no sound or dust, however it stopped.
  void StopSkidding();
  bool IsFront() const;
  bool IsRear() const;

  engine::Ref<engine::WheelCollider> collider_;
  engine::Ref<Dravik_CarControllerV3> car_;
  engine::Ref<engine::Rigidbody> rigid_;
  float wheelRotation_ = 0;  // degrees, kept within 0..360
  float wheelSpeed_ = 0;
  bool setUp_ = false;
  bool tcsActive_ = false;
  bool absActive_ = false;
  float skidSlipThreshold_ = 0.25f;
  // The tyre's own stiffness and drag, which each surface scales and adds to.
  float ownForwardStiffness_ = 1.f;
  float ownSidewaysStiffness_ = 1.f;
  float ownDamping_ = 0.f;
  float forwardSlipAmount_ = 0;
  float sidewaysSlipAmount_ = 0;
  float totalSlip_ = 0;
  int lastSkidmark_ = -1;
  engine::Ref<Dravik_Skidmarks> skidmarks_;
  engine::Ref<engine::AudioSource> skidSound_;
  engine::AssetRef<engine::AudioClip> skidClip_;
  std::vector<engine::Ref<engine::ParticleSystem>> groundParticles_;
};

}  // namespace game
