/*
 * Links the sidewalk walker, which decides where to go, to the animator, which does the moving.
 * The walker's callback stores a speed and a direction, Update passes them to the locomotion
 * floats, and OnAnimatorMove applies the resulting root motion to the transform. The velocity
 * flows back to the walker through the second callback, closing the loop. Panic changes only the
 * speed multiplier, so it takes effect at the walker's next update.
 */
#include "world/people/PedestrianController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

constexpr int kUpright = engine::FreezeRotation;

}  // namespace

void PedestrianController::Start() {
  rigidBody_.Reset(gameObject().GetComponent<engine::Rigidbody>());
  // An animator assigned beforehand is kept; the object's own is only the fallback. With neither,
  // locomotion_ stays empty and Update returns early.
  if (!animator) animator.Reset(gameObject().GetComponent<engine::Animator>());
  if (engine::Animator* a = animator.Get()) locomotion_.emplace(*a);
  walker_.Reset(gameObject().GetComponent<engine::PedestrianWalker>());
  if (engine::PedestrianWalker* walker = walker_.Get()) {
    walker->SetUpdateCallback([this](float steering, float brake, float throttle, bool upsideDown) {
      OnAIUpdate(steering, brake, throttle, upsideDown);
    });
    walker->SetVelocitySource([this] { return GetLocalVelocity(); });
  }
}

void PedestrianController::PanicAround(const engine::Vec3& centre) {
  for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, kPanicRadius))
    if (auto* controller = collider->gameObject().GetComponent<PedestrianController>())
      controller->speedMultiplier = kPanicMultiplier;
}

void PedestrianController::OnAIUpdate(float steering, float brake, float throttle, bool) {
  // With throttle 1 and brake 0.25 the clamped 0.75 gives 1.125 at the walk multiplier and 3.75 in
  // a panic. Braking harder than the throttle gives 0, never a backward speed.
  speed_ = engine::math::Clamp01(throttle - brake) * speedMultiplier;
  direction_ = steering;
}

engine::Vec3 PedestrianController::GetLocalVelocity() const {
  const engine::Rigidbody* body = rigidBody_.Get();
  const engine::Animator* a = animator.Get();
  // A kinematic body goes where the animation takes it.
  const engine::Vec3 world = body != nullptr && !body->isKinematic ? body->Velocity()
                             : a != nullptr                         ? a->Velocity()
                                                                    : engine::Vec3(0.f);
  return transform().InverseTransformDirection(world);
}

void PedestrianController::Update() {
  engine::Animator* a = animator.Get();
  if (a == nullptr || !locomotion_) return;
  if (engine::Rigidbody* body = rigidBody_.Get(); body != nullptr && body->constraints != kUpright)
    body->constraints = kUpright;
  locomotion_->UpdateLocomotion(speed_, direction_ * 45.f);
}

void PedestrianController::OnAnimatorMove() {
  engine::Animator* a = animator.Get();
  if (a == nullptr) return;
  engine::Transform& t = transform();
  float yaw = 0;
  // The extra yaw is limited to the settled walk and run state, since turn animations bring their
  // own rotation, and adding to it would turn the person too far.
  if (a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.WalkRun") && !a->IsInTransition(0)) {
    // Never turn past the aim in one frame.
    const float aim = direction_ * 45.f;
    // Steering 0.5 aims at 22.5 degrees; at an "AngularSpeed" of 112.5 a frame of 0.02 s turns
    // 2.25 degrees. A long frame of 0.5 s would give 56.25, so the aim of 22.5 is used.
    const float turn = a->GetFloat("AngularSpeed") * engine::Time::DeltaTime();
    yaw = std::fabs(turn) > std::fabs(aim) ? aim : turn;
  }
  // Normalizing stops rounding errors from building up as the rotation is multiplied frame after
  // frame.
  const engine::Quat rotation = engine::math::Normalize(engine::math::Euler(0, yaw, 0) * a->DeltaRotation() * t.Rotation());
  engine::Vec3 position = t.Position() + a->DeltaPosition();
  // Only the height comes from the walkway; x and z keep the animation's movement. With no enabled
  // walker the animation sets the height too.
  if (const engine::PedestrianWalker* walker = walker_.Get(); walker != nullptr && walker->Enabled())
    position.y = walker->SurfaceHeight();
  t.SetPositionAndRotation(position, rotation);
}

}  // namespace game
