#include "vehicles/flight/ChopperCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/LayerTable.h"
#include "engine/core/Find.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/camera/Dravik_CinematicCamera.h"
#include "vehicle/camera/Dravik_FixedCamera.h"

namespace game {

using engine::Quat;
using engine::Vec3;
namespace math = engine::math;

namespace {
constexpr float kAutoChangeSeconds = 10.f;
constexpr float kCameraSpeedGoal = 20.f;  // what the FOV's speed always eases to
constexpr float kOcclusionMargin = 0.2f;  // m in front of the wall
}  // namespace

void ChopperCamera::Fields(engine::FieldVisitor& v) {
  FIELD(v, isRendering);
  FIELD(v, playerCar);
  FIELD(v, pivot);
  FIELD(v, cameraMode);
  FIELD(v, useOrbitInTPSCameraMode);
  FIELD(v, useFixedCameraMode);
  FIELD(v, useCinematicCameraMode);
  FIELD(v, useAutoChangeCamera);
  FIELD(v, useOcclusion);
  FIELD(v, occlusionLayerMask);
  FIELD(v, TPSDistance);
  FIELD(v, TPSHeight);
  FIELD(v, TPSRotationDamping);
  FIELD(v, TPSTiltMaximum);
  FIELD(v, TPSTiltMultiplier);
  FIELD(v, TPSYawAngle);
  FIELD(v, TPSPitchAngle);
  FIELD(v, TPSMinimumFOV);
  FIELD(v, TPSMaximumFOV);
  FIELD(v, targetFieldOfView);
  FIELD(v, direction);
  FIELD(v, minOrbitY);
  FIELD(v, maxOrbitY);
  FIELD(v, orbitXSpeed);
  FIELD(v, orbitYSpeed);
  FIELD(v, changeCameraKB);
  FIELD(v, lookBackKB);
}

float ChopperCamera::SpeedShrink(float speedKmh) { return 1.f - 0.25f * std::min(speedKmh / 100.f, 1.f); }

void ChopperCamera::Awake() {
  thisCam_ = GetComponentInChildren<engine::Camera>(true);
  OnMessageOf<engine::GameObject*>("SetTarget", [this](engine::GameObject* target) { SetTarget(target); });
  OnMessageOf<bool>("ToggleCamera", [this](bool state) { ToggleCamera(state); });
  OnMessage("ChangeCamera", [this] { ChangeCamera(); });
}

void ChopperCamera::SetTarget(engine::GameObject* target) {
  playerCar = target;
  GetTarget();
}

void ChopperCamera::RemoveTarget() {
  ReleaseMounts();
  transform().SetParent(nullptr, true);
  playerCar.Reset();
  targetRigid_.Reset();
  lookedUp_.Reset();
}

void ChopperCamera::GetTarget() {
  engine::GameObject* target = playerCar.Get();
  if (target == nullptr) return;
  targetRigid_ = target->GetComponent<engine::Rigidbody>();
  lookedUp_ = target;
  fixedCamera_ = engine::FindObjectOfType<Dravik_FixedCamera>();
  cinematicCamera_ = engine::FindObjectOfType<Dravik_CinematicCamera>();
  ResetCamera();
}

engine::Transform* ChopperCamera::PivotTransform() const { return pivot ? &pivot->transform() : nullptr; }

void ChopperCamera::ChangeCamera() {
  modeCounter_ = (modeCounter_ + 1) % 3;
  switch (modeCounter_) {
    case 1:
      if (useFixedCameraMode && fixedCamera_) cameraMode = CameraMode::FIXED;
      else ChangeCamera();
      break;
    case 2:
      if (useCinematicCameraMode && cinematicCamera_) cameraMode = CameraMode::CINEMATIC;
      else ChangeCamera();
      break;
    default: cameraMode = CameraMode::TPS; break;
  }
}

void ChopperCamera::OnDrag(const engine::PointerEventData& data) {
  orbitX_ += data.delta.x * orbitXSpeed * 0.02f;
  orbitY_ -= data.delta.y * orbitYSpeed * 0.02f;
  orbitResetTimer_ = 0;
}

void ChopperCamera::ReleaseMounts() {
  if (Dravik_FixedCamera* fixed = fixedCamera_.Get(); fixed != nullptr && fixed->subject) {
    fixed->canTrackNow = false;
    fixed->subject.Reset();
  }
  if (cinematicCamera_) cinematicCamera_->subject.Reset();
}

void ChopperCamera::OnDisable() { ReleaseMounts(); }

void ChopperCamera::ResetCamera() {
  if (fixedCamera_) fixedCamera_->canTrackNow = false;
  ReleaseMounts();
  tiltAngle_ = 0;
  if (engine::Transform* p = PivotTransform()) {
    p->SetLocalPosition(Vec3(0.f));
    p->SetLocalRotation(math::Identity());
  }
  engine::Camera* cam = thisCam_.Get();
  if (cam != nullptr) {
    cam->transform().SetLocalPosition(Vec3(0.f));
    cam->transform().SetLocalRotation(math::Identity());
    cam->orthographic = false;
  }
  orbitX_ = orbitY_ = 0;
  const auto mountAt = [this](engine::Transform& mount) {
    transform().SetParent(&mount, false);
    transform().SetLocalPosition(Vec3(0.f));
    transform().SetLocalRotation(math::Identity());
  };
  switch (cameraMode) {
    case CameraMode::CINEMATIC:
      if (cinematicCamera_ && cinematicCamera_->pivot) {
        mountAt(cinematicCamera_->pivot->transform());
        cinematicCamera_->subject = playerCar.Get();
      }
      targetFieldOfView = 30.f;
      break;
    case CameraMode::FIXED:
      if (fixedCamera_) {
        mountAt(fixedCamera_->transform());
        fixedCamera_->subject = playerCar.Get();
        fixedCamera_->canTrackNow = true;
      }
      targetFieldOfView = 60.f;
      break;
    case CameraMode::TPS:
      transform().SetParent(nullptr, true);
      targetFieldOfView = TPSMaximumFOV;
      break;
  }
}

void ChopperCamera::Update() {
  if (engine::Input::GetKeyDown(changeCameraKB)) ChangeCamera();
  engine::Camera* cam = thisCam_.Get();
  if (cam != nullptr && cam->gameObject().ActiveSelf() != isRendering) cam->gameObject().SetActive(isRendering);
  if (!isRendering) return;
  // A target set from outside, or switched to another vehicle, is looked up afresh.
  if (!playerCar || !targetRigid_ || lookedUp_.Get() != playerCar.Get()) {
    GetTarget();
    return;
  }
  const float dt = engine::Time::DeltaTime();
  cameraSpeed_ = math::Lerp(cameraSpeed_, kCameraSpeedGoal, math::Clamp01(5.f * dt));
  localVelocity_ = playerCar->transform().InverseTransformDirection(targetRigid_->Velocity());
  if (cam != nullptr) cam->fieldOfView = math::Lerp(cam->fieldOfView, targetFieldOfView, math::Clamp01(5.f * dt));
}

void ChopperCamera::LateUpdate() {
  if (!isRendering || !playerCar || !targetRigid_ || !playerCar->ActiveInHierarchy()) return;
  switch (cameraMode) {
    case CameraMode::TPS:
      UpdateTPS();
      if (useOrbitInTPSCameraMode) UpdateOrbit();
      break;
    case CameraMode::FIXED: UpdateFixed(); break;
    case CameraMode::CINEMATIC: UpdateCinematic(); break;
  }
  if (cameraMode != lastCameraMode_) ResetCamera();
  lastCameraMode_ = cameraMode;
  autoChangeTimer_ += engine::Time::DeltaTime();
  if (useAutoChangeCamera && autoChangeTimer_ > kAutoChangeSeconds) {
    autoChangeTimer_ = 0;
    ChangeCamera();
  }
}

void ChopperCamera::UpdateTPS() {
  const engine::Transform& target = playerCar->transform();
  const float dt = engine::Time::DeltaTime();
  const bool orbit = useOrbitInTPSCameraMode;
  const float yaw = (direction == 1 ? 0.f : 180.f) + (orbit ? orbitX_ : 0.f);
  Quat wantedRotation =
      target.Rotation() * math::AngleAxis(yaw, math::Up()) * math::AngleAxis(orbit ? orbitY_ : 0.f, math::Right());
  if (engine::Input::GetKey(lookBackKB)) wantedRotation = wantedRotation * math::AngleAxis(180.f, math::Up());
  if (engine::Time::Now() > 1.0) {
    currentRotation_ = math::Lerp(currentRotation_, wantedRotation, TPSRotationDamping * dt);
  } else {
    currentRotation_ = wantedRotation;
  }

  const float vx = localVelocity_.x;
  tiltAngle_ = TPSTiltMultiplier * TPSTiltMaximum * math::Clamp(-vx, -1.f, 1.f) * math::Clamp01(std::fabs(vx) / 50.f);

  const float k = SpeedShrink(math::Magnitude(targetRigid_->Velocity()) * 3.6f);
  const Vec3 targetPosition = target.Position();
  transform().SetPosition(targetPosition - (currentRotation_ * math::Forward()) * TPSDistance * k +
                          math::Up() * TPSHeight * k);

  if (engine::Camera* cam = thisCam_.Get()) {
    cam->transform().SetLocalPosition(
        math::Lerp(cam->transform().LocalPosition(), Vec3(tiltAngle_ / 10.f, 0.f, 0.f), math::Clamp01(3.f * dt)));
  }
  transform().LookAt(targetPosition);
  const Vec3 looked = transform().EulerAngles();
  const Vec3 current = math::ToEuler(currentRotation_);
  transform().SetEulerAngles(Vec3(current.x + TPSPitchAngle * k, looked.y,
                                  TPSYawAngle - math::Clamp(tiltAngle_, -TPSTiltMaximum, TPSTiltMaximum)));
  if (engine::Transform* p = PivotTransform()) {
    p->SetLocalPosition(math::Lerp(p->LocalPosition(), Vec3(0.f), dt * 10.f));
    p->SetLocalRotation(math::Lerp(p->LocalRotation(), math::Identity(), dt * 10.f));
  }
  targetFieldOfView =
      TPSMinimumFOV + (TPSMaximumFOV - TPSMinimumFOV) * math::Clamp01(std::fabs(cameraSpeed_) / 150.f) + 5.f;

  Vec3 point, normal;
  if (useOcclusion && Obstacle(static_cast<uint32_t>(occlusionLayerMask), &point, &normal))
    transform().SetPosition(point + normal * kOcclusionMargin);
}

void ChopperCamera::UpdateOrbit() {
  orbitY_ = math::Clamp(orbitY_, minOrbitY, maxOrbitY);
  if (cameraSpeed_ > 10.f && std::fabs(orbitX_) > 1.f) orbitResetTimer_ += engine::Time::DeltaTime();
  if (cameraSpeed_ > 10.f && orbitResetTimer_ >= 2.f) {
    orbitX_ = orbitY_ = 0;
    orbitResetTimer_ = 0;
  }
}

namespace {
uint32_t AllButDefault() {
  const int layer = engine::LayerTable::NameToLayer("Default");
  return layer >= 0 && layer < 32 ? ~(1u << layer) : ~0u;
}
}  // namespace

void ChopperCamera::UpdateFixed() {
  if (!fixedCamera_) return;
  if (fixedCamera_->transform().Parent() != nullptr) fixedCamera_->transform().SetParent(nullptr, true);
  Vec3 point, normal;
  if (useOcclusion && Obstacle(AllButDefault(), &point, &normal)) fixedCamera_->ChangePosition();
}

void ChopperCamera::UpdateCinematic() {
  if (!cinematicCamera_) return;
  if (cinematicCamera_->transform().Parent() != nullptr) cinematicCamera_->transform().SetParent(nullptr, true);
  targetFieldOfView = cinematicCamera_->targetFOV;
  Vec3 point, normal;
  if (useOcclusion && Obstacle(AllButDefault(), &point, &normal)) cameraMode = CameraMode::TPS;
}

bool ChopperCamera::Obstacle(uint32_t mask, Vec3* point, Vec3* normal) const {
  const Vec3 from = playerCar->transform().Position();
  const Vec3 span = transform().Position() - from;
  const float length = math::Magnitude(span);
  if (length <= 0.f) return false;
  auto hits = engine::PhysicsWorld::Current().RaycastAll(from, span / length, length, mask,
                                                          engine::QueryTriggerInteraction::Ignore);
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  for (const auto& hit : hits) {
    if (hit.collider == nullptr || hit.collider->isTrigger) continue;
    if (hit.collider->transform().IsChildOf(playerCar->transform())) continue;
    *point = hit.point;
    *normal = hit.normal;
    return true;
  }
  return false;
}

}  // namespace game
