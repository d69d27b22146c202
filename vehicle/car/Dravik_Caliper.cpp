/*
 * Start moves the caliper under a new pivot, and Update then copies the wheel model's position and
 * the collider's steer angle to that pivot. The wheel's spin never reaches the caliper because the
 * model's rotation is not read.
 */
#include "vehicle/car/Dravik_Caliper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"

namespace game {

namespace {
bool InGarage() { return engine::Runtime::Current().Scenes().ActiveSceneName() == "Garage"; }
}  // namespace

void Dravik_Caliper::Fields(engine::FieldVisitor& v) { FIELD(v, wheelCollider); }

void Dravik_Caliper::Start() {
  if (!wheelCollider) {
    engine::Log::Error(engine::Str("Wheel of caliper ", gameObject().Name(), " is not selected; it is switched off"));
    // Switching off keeps Update from running without a wheel.
    SetEnabled(false);
    return;
  }
  if (InGarage()) return;
  engine::GameObject* pivot = engine::GameObject::Create("Pivot_" + gameObject().Name(), gameObject().GetScene());
  pivot->transform().SetParent(&wheelCollider->transform(), false);
  pivot_ = pivot;
  transform().SetParent(&pivot->transform(), true);
  // Remembered as the straight-ahead pose; Update applies the steer angle on top of it rather than
  // adding to the last frame's result.
  pivotRotation_ = pivot->transform().LocalRotation();
  const engine::GameObject* model = wheelCollider->wheelModel.Get();
  const float modelX = model != nullptr ? model->transform().LocalPosition().x : 0.f;
  const engine::Vec3 own = transform().LocalPosition();
  // Read after reparenting, so the sign of x tells the side of the pivot: with the model at x = 0,
  // an x of 0.1 becomes 0.06 and -0.1 becomes -0.06.
  transform().SetLocalPosition({modelX / 400.f + (own.x >= 0 ? 0.06f : -0.06f), own.y, own.z});
}

void Dravik_Caliper::Update() {
  engine::GameObject* pivot = pivot_.Get();
  engine::GameObject* model = wheelCollider ? wheelCollider->wheelModel.Get() : nullptr;
  engine::WheelCollider* collider = wheelCollider ? wheelCollider->wheelCollider() : nullptr;
  if (InGarage() || pivot == nullptr || model == nullptr || collider == nullptr) return;
  pivot->transform().SetPosition(model->transform().Position());
  pivot->transform().SetLocalRotation(pivotRotation_ * engine::math::AngleAxis(collider->steerAngle, {0, 1, 0}));
}

}  // namespace game
