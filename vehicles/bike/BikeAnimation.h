#pragma once
// The rider on the motorbike or bicycle: feeds the rider controller its speed, steer blend
// and ground flag, and pins hands and feet to the bike's grips and pegs in the IK pass
// (riding backwards, only the left hand holds on). The boarding zone enables it on
// mounting, which puts the phone away; it does nothing until it has a bike.
#include <vector>

#include "engine/anim/AnimatorHooks.h"
#include "engine/core/Component.h"
#include "vehicles/bike/BikeControl.h"

namespace engine {
class Animator;
}

namespace game {

class BikeAnimation final : public engine::Component, public engine::AnimatorIKHandler {
  ENGINE_COMPONENT(BikeAnimation)

 public:
  // A wheelie pose: where the body and both feet go.
  struct WheeliePose {
    engine::Ref<engine::GameObject> Spine, LeftFootMod, RightFootMod;
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, Spine);
      FIELD(v, LeftFootMod);
      FIELD(v, RightFootMod);
    }
  };
  struct Points {
    engine::Ref<engine::GameObject> rightHand, leftHand, rightFoot, leftFoot;
    std::vector<WheeliePose> TakcharkhModes;
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, rightHand);
      FIELD(v, leftHand);
      FIELD(v, rightFoot);
      FIELD(v, leftFoot);
      FIELD(v, TakcharkhModes);
    }
  };

  bool IKTEST = false;        // the left foot always on its peg
  bool ikActive = true;
  bool DebugAnimators = false;  // runs the wheelie pose blend whatever the mode
  Points IKPoints;
  engine::Ref<BikeControl> BikeScript;
  float lerpDuration = 1;  // s of a pose blend

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, IKTEST);
    FIELD(v, ikActive);
    FIELD(v, DebugAnimators);
    FIELD(v, IKPoints);
    FIELD(v, BikeScript);
    FIELD(v, lerpDuration);
  }

  void DiffrenetWhlee(int mode, bool apply) {
    if (apply) wheelieMode_ = mode;
  }
  void OnAnimatorIK(int layerIndex) override;

  float SignedSpeed() const { return signedSpeed_; }
  float SteerBlend() const { return steerBlend_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void PoseBlend(engine::Animator& a);

  engine::Ref<engine::Animator> animator_;
  float steerBlend_ = 0;
  float signedSpeed_ = 0;
  float groundTimer_ = 0;
  bool recentlyGrounded_ = true;
  int wheelieMode_ = 0;
  bool inWheelie_ = false, blendBack_ = false;
  float blendTime_ = 0;
  bool poseBlendActive_ = false;
  int poseIndex_ = 0;
  bool leftFootFree_ = false;
};

}  // namespace game
