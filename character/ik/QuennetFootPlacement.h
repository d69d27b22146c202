#pragma once
// Keeps the character's feet on uneven ground. In the base layer's IK pass a sphere is cast
// down under each foot; a foot is raised or lowered to the ground there (its ankle
// `FootHeight` above the sole, lifted by the walk cycle's own foot height), tilted to the
// ground's slope, and the body is lowered so that the lower foot still reaches the ground.
// The character controller switches the smoothing and the body placing by its state.
// Sits on the object of the character's Animator.
#include <cstdint>

#include "engine/anim/AnimatorHooks.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Animator;
}

namespace game {

class QuennetFootPlacement final : public engine::Component, public engine::AnimatorIKHandler {
  ENGINE_COMPONENT(QuennetFootPlacement)

 public:
  bool EnableFootPlacement = true;
  int GroundLayers = 0;              // layer mask; none means "Default"
  float FootHeight = 0.08f;          // m, ankle above the sole
  float MaxStepHeight = 0.6f;        // m above the root: the highest ground a foot is put on
  float RaycastMaxDistance = 2;      // m, length of the foot casts
  float RaycastHeight = 1;           // m above the foot where a cast starts
  float radius = 0.1f;               // m, of the foot casts
  bool UseDynamicFootPlacing = true;  // lift the feet as the animation lifts them
  std::string LeftFootHeightCurveName = "LeftFootHeight";
  std::string RightFootHeightCurveName = "RightFootHeight";
  bool SmoothIKTransition = true;    // blend the IK in (set) or out (clear)
  float FootHeightMultiplier = 0.6f;
  float GlobalWeight = 1;            // 0..1
  bool EnableDynamicBodyPlacing = true;  // lower the body to the lower foot
  bool BlockBodyPositioning = false;     // freeze the body placing (in the air)
  float UpAndDownForce = 10;         // 1/s, body placing rate
  float MaxBodyCrouchHeight = 0.65f;  // m, deepest body lowering
  float RaycastDistanceToGround = 1.2f;  // m, ground test for the body
  float BodyHeightPosition = 0.01f;  // m, root above the ground when kept on it
  float Force = 10;                  // 1/s, rate of keeping the root on the ground
  float GroundCheckRadius = 0.1f;    // m
  bool JustCalculateBodyPosition = false;
  bool KeepCharacterOnGround = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, EnableFootPlacement);
    FIELD(v, GroundLayers);
    FIELD(v, FootHeight);
    FIELD(v, MaxStepHeight);
    FIELD(v, RaycastMaxDistance);
    FIELD(v, RaycastHeight);
    FIELD(v, radius);
    FIELD(v, UseDynamicFootPlacing);
    FIELD(v, LeftFootHeightCurveName);
    FIELD(v, RightFootHeightCurveName);
    FIELD(v, SmoothIKTransition);
    FIELD(v, FootHeightMultiplier);
    FIELD(v, GlobalWeight);
    FIELD(v, EnableDynamicBodyPlacing);
    FIELD(v, BlockBodyPositioning);
    FIELD(v, UpAndDownForce);
    FIELD(v, MaxBodyCrouchHeight);
    FIELD(v, RaycastDistanceToGround);
    FIELD(v, BodyHeightPosition);
    FIELD(v, Force);
    FIELD(v, GroundCheckRadius);
    FIELD(v, JustCalculateBodyPosition);
    FIELD(v, KeepCharacterOnGround);
  }

  void StartFootPlacement();
  engine::Vec3 GetCalculatedAnimatorCenterOfMass() const { return NewAnimationBodyPosition; }
  bool TheresGroundBelow() const { return theresGroundBelow_; }
  float IKWeight() const { return ikWeight_; }

  void OnAnimatorIK(int layerIndex) override;

 protected:
  void Start() override;

 private:
  struct Foot {
    engine::AvatarIKGoal goal;
    engine::HumanBodyBones bone;
    engine::Ref<engine::GameObject> position;  // "Left Foot Position": the ground under the foot
    engine::Ref<engine::GameObject> baseUp;    // "Left Foot BASE UP": child of the foot
    float measured = 0;          // m, the animated sole above the root, last pass
    float heightFromGround = 0;  // m, lift of the placed foot above the ground
    float rotationWeight = 0;
    bool hit = false;
    engine::Vec3 ground{0.f};    // the ground right under the ankle
    engine::Quat tilt{1, 0, 0, 0};  // eased turn from the character's up to the ground normal
    float targetY = 0;             // m, the ankle's placed height
  };

  uint32_t Mask() const;
  // The nearest ground hit of a sphere cast that is not the character's own body.
  bool Cast(const engine::Vec3& origin, float castRadius, float distance, engine::RaycastHit& hit) const;
  void CastFoot(Foot& foot);
  void PlaceBody(float footPlacedBelow);
  float Scale() const;

  engine::Ref<engine::Animator> animator_;
  Foot feet_[2] = {{engine::AvatarIKGoal::LeftFoot, engine::HumanBodyBones::LeftFoot, {}, {}},
                   {engine::AvatarIKGoal::RightFoot, engine::HumanBodyBones::RightFoot, {}, {}}};
  bool started_ = false;
  bool unblockPending_ = false;
  bool theresGroundBelow_ = false;
  float groundSlope_ = 0;  // degrees, under the body
  float groundBelowY_ = 0;
  float ikWeight_ = 0;
  float LastBodyPositionY = 0;
  float Animation_Y_BodyPosition = 0;
  engine::Vec3 NewAnimationBodyPosition{0.f};
};

}  // namespace game
