#pragma once
// Makes a car's visible body move against its wheels. The joint build hangs the body on
// a sprung joint (the settings' chassis-joint template) and leaves copies of its colliders
// on the car; the lean build (the settings' dontUseChassisJoint, or no template given)
// tilts the body from the car's angular velocity, at most 5 degrees each way: backward
// as the nose lifts, outward in a turn. In the garage the body stands still.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class Dravik_CarControllerV3;

class Dravik_Chassis final : public engine::Component {
  ENGINE_COMPONENT(Dravik_Chassis)

 public:
  float chassisVerticalLean = 4.f;    // factor, copied from the car each frame
  float chassisHorizontalLean = 4.f;  // factor, copied from the car each frame
  float verticalLean = 0;             // degrees, current tilt about the car's right axis
  float horizontalLean = 0;           // degrees, current tilt about the car's forward axis

  void Fields(engine::FieldVisitor& v) override;

  bool UsesJoint() const { return jointBuilt_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  bool InGarage() const;
  bool LeanBuild() const;
  void BuildJoint();
  engine::Routine ReEnableInterpolation();

  engine::Ref<Dravik_CarControllerV3> carController_;
  engine::Ref<engine::Rigidbody> rigid_;
  bool jointBuilt_ = false;
};

}  // namespace game
