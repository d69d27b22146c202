/*
 * Runs a character's fall and recovery as a state machine. Start caches the skeleton's bodies and
 * sets ready_ only when everything needed was found. Update then advances State: it switches
 * physics on, makes the root follow the hips while limp, and starts the get-up clip after a rest.
 * LateUpdate fades the captured lying pose over that clip and returns State to Animated. Setting
 * State to Ragdolled is enough to begin a fall.
 */
#include "character/ragdoll/AdvancedRagdollController.h"

#include "character/controller/ThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/assets/LayerTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;

namespace {
// Names without a layer are skipped. Layers 0 and 3, for example, give 1 | 8 = 9.
uint32_t MaskOf(std::initializer_list<const char*> names) {
  uint32_t mask = 0;
  for (const char* name : names)
    if (const int layer = engine::LayerTable::NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}
}  // namespace

// Any early return leaves ready_ false, and Update then does nothing. The ragdoll must be built
// before its bodies and pose are read.
void AdvancedRagdollController::Start() {
  animation_ = GetComponent<engine::Animator>();
  if (!animation_) animation_ = GetComponentInChildren<engine::Animator>();
  body_ = GetComponent<engine::Rigidbody>();
  collider_ = GetComponent<engine::Collider>();
  engine::Animator* animator = animation_.Get();
  if (animator == nullptr || !animator->IsHuman()) return;
  engine::Ragdoll* ragdoll = animator->GetComponent<engine::Ragdoll>();
  if (ragdoll == nullptr) return;
  ragdoll->SetEnabled(true);
  if (!ragdoll->Build()) return;
  ragdoll_ = ragdoll;
  engine::Transform* hips = animator->GetBoneTransform(engine::HumanBodyBones::Hips);
  engine::Transform* head = animator->GetBoneTransform(engine::HumanBodyBones::Head);
  if (hips == nullptr || head == nullptr || hips->Parent() == nullptr) return;
  hips_ = &hips->gameObject();
  hipsParent_ = &hips->Parent()->gameObject();
  head_ = &head->gameObject();
  hipsBody_ = ragdoll->BodyOf(engine::HumanBodyBones::Hips);
  for (engine::Rigidbody* b : ragdoll->Bodies()) RagdollBones.emplace_back(b);
  for (const engine::RagdollBonePose& p : ragdoll->CapturePose()) AllBones.push_back(p.bone);
  groundMask_ = MaskOf({"Default", "Terrain", "Walls"});
  ready_ = hipsBody_.Get() != nullptr;
  if (ready_) SetActiveRagdoll(false);
}

void AdvancedRagdollController::OnEnable() {
  if (engine::Collider* c = collider_.Get()) c->SetEnabled(!RagdollEnabled);
}

void AdvancedRagdollController::OnDisable() {
  if (engine::Collider* c = collider_.Get()) c->SetEnabled(false);
}

void AdvancedRagdollController::SetActiveRagdoll(bool on) {
  sampled_ = false;
  // Infinite speed counts as moving, so the rest timer cannot start until HipsSpeed has measured a
  // full window of the new fall.
  hipsSpeed_ = engine::Physics::kInfinity;
  if (engine::Ragdoll* r = ragdoll_.Get()) r->SetSimulated(on);
  RagdollEnabled = on;
  if (engine::Animator* a = animation_.Get()) a->SetEnabled(!on);
  // The bones inherit the root body's velocity, so a running character keeps its momentum as it
  // falls. It is read before the body turns kinematic below.
  const Vec3 velocity = body_ ? body_->Velocity() : Vec3(0.f);
  for (const auto& ref : RagdollBones) {
    engine::Rigidbody* bone = ref.Get();
    if (bone == nullptr) continue;
    bone->SetVelocity(velocity);
    bone->SetAngularVelocity(Vec3(0.f));
    bone->angularDrag = RagdollDrag;
  }
  if (on) {
    // Switching the ragdoll off does not undo this; the Animated state clears DisableAllMove
    // later.
    if (ThirdPersonController* c = GetComponent<ThirdPersonController>()) {
      c->DisableLocomotion();
      c->StopDriving();
    }
  }
  // While limp the root is placed from the hips every frame, so its own body is kinematic and
  // physics does not move it too.
  if (engine::Rigidbody* b = body_.Get()) {
    b->isKinematic = on;
    b->collisionDetectionMode = engine::CollisionDetectionMode::ContinuousSpeculative;
  }
  // The capsule stands aside while the bones lie, or it would shove them about.
  if (engine::Collider* c = collider_.Get()) c->SetEnabled(Enabled() && !on);
}

void AdvancedRagdollController::Update() {
  if (!ready_) return;
  if (RagdollWhenPressKeyG && engine::Input::GetKeyDown(engine::KeyCode::G)) State = Ragdolled;
  RagdollStatesController();
}

void AdvancedRagdollController::RagdollStatesController() {
  engine::Animator* animator = animation_.Get();
  engine::GameObject* hips = hips_.Get();
  if (animator == nullptr || hips == nullptr) return;
  switch (State) {
    case Animated:
      // A disabled animator here means State was set back to Animated during a fall, without the
      // get-up path, so the limp setup is undone at once.
      if (!animator->Enabled()) {
        animator->SetEnabled(true);
        SetActiveRagdoll(false);
        if (ThirdPersonController* c = GetComponent<ThirdPersonController>()) c->DisableAllMove = false;
      }
      // Going limp stopped the character; it walks again once the get-up clip is over.
      if (gettingUp_) {
        const engine::AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo(0);
        if (!now.IsName(kGetUpFromBelly) && !now.IsName(kGetUpFromBack)) {
          gettingUp_ = false;
          if (ThirdPersonController* c = GetComponent<ThirdPersonController>()) c->DisableAllMove = false;
        }
      }
      break;
    case Ragdolled: {
      if (!RagdollEnabled) {
        SetActiveRagdoll(true);
        facingDown_ = FacesGround();
      }
      // The root is moved to the hips below; with the hips still its child, each move would carry
      // the body along. Repeated calls return early.
      AttachHips(false);
      // One rest timer from the moment the hips stop, dropped if they move again.
      const bool still = HipsSpeed() < kRestSpeed;
      if (still && !restTimerRunning_) {
        restTimerRunning_ = true;
        Invoke("GetUpTimer", TimeToGetUp, [this] {
          restTimerRunning_ = false;
          // State may have been changed during the wait, and a late timer must not override that.
          if (State == Ragdolled) State = WaitStablePosition;
        });
      } else if (!still && restTimerRunning_) {
        CancelInvoke("GetUpTimer");
        restTimerRunning_ = false;
      }
      const Vec3 at = hips->transform().Position();
      Vec3 ground;
      // With ground within 0.5 m below the hips the root stands on it; otherwise, as in mid-air,
      // it takes the hips' own position.
      if (GroundRay(at, -math::Up(), ground)) {
        transform().SetPosition({at.x, ground.y, at.z});
        SetTransformRotationToBodyDirection();
      } else {
        transform().SetPosition(at);
      }
      // Which way the body faces matters only while it lies (the root's turn, the get-up
      // clip): a standing or walking character casts no ray for it.
      facingDown_ = FacesGround();
      break;
    }
    case WaitStablePosition:
      // The order matters: the hips rejoin the skeleton, the lying pose is captured, and only then
      // does GetUp turn the animator back on, which would otherwise replace that pose.
      AttachHips(true);
      if (engine::Ragdoll* r = ragdoll_.Get()) BonePoses = r->CapturePose();
      GetUp();
      State = BlendToAnim;
      break;
    case BlendToAnim:
      break;
  }
}

// Needs hips_ to be set; the state step checks it before calling.
bool AdvancedRagdollController::FacesGround() const {
  const engine::Transform& hips = hips_->transform();
  Vec3 unused;
  return GroundRay(hips.Position(), hips.Forward(), unused);
}

// Net hips movement over the last window, held until the next one ends. Moving 0.004 m in 0.5 s
// gives 0.008 m/s, which is at rest; 0.01 m gives 0.02 m/s, which is not.
float AdvancedRagdollController::HipsSpeed() {
  const Vec3 at = hips_->transform().Position();
  sampleTime_ += engine::Time::DeltaTime();
  if (!sampled_ || sampleTime_ >= kSpeedWindow) {
    if (sampled_) hipsSpeed_ = math::Distance(at, sampleAt_) / sampleTime_;
    sampled_ = true;
    sampleAt_ = at;
    sampleTime_ = 0;
  }
  return hipsSpeed_;
}

void AdvancedRagdollController::AttachHips(bool attached) {
  engine::GameObject* hips = hips_.Get();
  engine::GameObject* parent = hipsParent_.Get();
  if (hips == nullptr || parent == nullptr || hipsDetached_ == !attached) return;
  hips->transform().SetParent(attached ? &parent->transform() : nullptr, true);
  hipsDetached_ = !attached;
}

void AdvancedRagdollController::GetUp() {
  SetTransformRotationToBodyDirection();
  SetActiveRagdoll(false);
  // Full weight makes the first blended frame match the lying pose, so the body does not jump into
  // the clip.
  blendAmount_ = 1;
  if (engine::Animator* a = animation_.Get())
    a->Play(facingDown_ ? kGetUpFromBelly : kGetUpFromBack, 0, 0);
  gettingUp_ = true;
}

Vec3 AdvancedRagdollController::BodyDirection() const {
  if (!hips_ || !head_) return Vec3(0.f);
  // The get-up clips start lying with the head ahead of the hips on the belly and behind
  // them on the back; the character faces the way the clip will stand up.
  Vec3 d = head_->transform().Position() - hips_->transform().Position();
  if (!facingDown_) d = -d;
  d.y = 0;
  // Zero means no usable heading, as when the head is straight above the hips, and the caller then
  // keeps the current rotation.
  return math::Magnitude(d) < 1e-5f ? Vec3(0.f) : math::Normalized(d);
}

void AdvancedRagdollController::SetTransformRotationToBodyDirection() {
  const Vec3 d = BodyDirection();
  if (math::Magnitude(d) < 1e-5f) return;
  engine::Transform* hips = hips_.Get() ? &hips_->transform() : nullptr;
  // With the hips attached, turning the root would swing the lying body with it.
  const Vec3 hipsAt = hips ? hips->Position() : Vec3(0.f);
  const engine::Quat hipsTurn = hips ? hips->Rotation() : math::Identity();
  transform().SetRotation(math::LookRotation(d, math::Up()));
  // Detached hips did not turn with the root, so only attached ones are put back.
  if (hips != nullptr && !hipsDetached_) hips->SetPositionAndRotation(hipsAt, hipsTurn);
}

bool AdvancedRagdollController::GroundRay(const Vec3& origin, const Vec3& direction, Vec3& point) const {
  // The body's own bones (the hips may hang outside it while limp) are not the ground.
  const engine::Transform* hips = hips_.Get() ? &hips_->transform() : nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::RaycastOutside(origin, direction, hit, kGroundRay, groundMask_, {&transform(), hips}))
    return false;
  point = hit.point;
  return true;
}

void AdvancedRagdollController::LateUpdate() {
  if (State != BlendToAnim) return;
  // Applied before the weight drops, so blending starts at 1. At BlendSpeed 2 the weight reaches 0
  // after half a second, and State then returns to Animated even if the clip is still playing.
  engine::Ragdoll::BlendPose(BonePoses, blendAmount_);
  blendAmount_ -= BlendSpeed * engine::Time::DeltaTime();
  if (blendAmount_ <= 0) {
    blendAmount_ = 0;
    State = Animated;
  }
}

}  // namespace game
