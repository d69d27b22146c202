#pragma once
// Lets the character's skeleton go limp under physics (death, a "RagdollZone", the G test
// key), waits for it to come to rest, and blends the limp pose back into a get-up clip:
//   Animated → Ragdolled → (hips still for TimeToGetUp s) WaitStablePosition → BlendToAnim
//   (the get-up state plays while the lying pose fades out at BlendSpeed per second) → Animated.
// Works on the engine Ragdoll's bodies below the humanoid's hips; sits on the object of the
// character's Animator, next to its controller and rigid body.
#include <vector>

#include "engine/anim/Ragdoll.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class AdvancedRagdollController final : public engine::Component {
  ENGINE_COMPONENT(AdvancedRagdollController)

 public:
  enum RagdollState { Animated = 0, WaitStablePosition = 1, Ragdolled = 2, BlendToAnim = 3 };

  RagdollState State = Animated;
  bool RagdollEnabled = false;     // the bones are under physics
  float TimeToGetUp = 3;           // s at rest before getting up
  float BlendSpeed = 2;            // share of the lying pose faded out per second
  float RagdollDrag = 0.5f;        // angular drag of the bones while limp
  bool RagdollWhenPressKeyG = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, State);
    FIELD(v, RagdollEnabled);
    FIELD(v, TimeToGetUp);
    FIELD(v, BlendSpeed);
    FIELD(v, RagdollDrag);
    FIELD(v, RagdollWhenPressKeyG);
  }

  void SetActiveRagdoll(bool on);
  // The hips' ray along their forward meets the ground: the character lies on its belly.
  bool FacingDown() const { return facingDown_; }
  float BlendAmount() const { return blendAmount_; }
  // While the hips move slower than this the rest timer runs. Their speed is measured over
  // a short window, so that the jitter of bodies resting in contact does not count as moving.
  static constexpr float kRestSpeed = 0.01f;   // m/s
  static constexpr float kSpeedWindow = 0.5f;  // s
  static constexpr float kGroundRay = 0.5f;   // m, hips down and along their forward
  static constexpr const char* kGetUpFromBelly = "Get Up From Belly";
  static constexpr const char* kGetUpFromBack = "Get Up From Back";

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void RagdollStatesController();
  void BlendRagdollToAnimator();
  void GetUp();
  engine::Vec3 BodyDirection() const;
  void SetTransformRotationToBodyDirection();
  // A ray against the ground layers that skips the character's own colliders.
  bool GroundRay(const engine::Vec3& origin, const engine::Vec3& direction, engine::Vec3& point) const;
  // Whether the ground lies just ahead of the hips' forward: the body lies on its belly.
  bool FacesGround() const;
  void AttachHips(bool attached);
  float HipsSpeed();

  engine::Ref<engine::Animator> animation_;
  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<engine::Collider> collider_;
  engine::Ref<engine::Ragdoll> ragdoll_;
  engine::Ref<engine::GameObject> hips_, hipsParent_, head_;
  engine::Ref<engine::Rigidbody> hipsBody_;
  std::vector<engine::Ref<engine::Rigidbody>> RagdollBones;
  std::vector<engine::Ref<engine::GameObject>> AllBones;
  std::vector<engine::RagdollBonePose> BonePoses;
  uint32_t groundMask_ = 0;
  float blendAmount_ = 0;
  bool facingDown_ = false;
  bool hipsDetached_ = false;
  bool restTimerRunning_ = false;
  bool gettingUp_ = false;
  bool sampled_ = false;
  engine::Vec3 sampleAt_{0.f};
  float sampleTime_ = 0;
  float hipsSpeed_ = 0;
  bool ready_ = false;
};

}  // namespace game
