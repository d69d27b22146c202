/*
 * Poses the control surfaces and wheel models once the frame's updates are done. Awake records the
 * rotation each surface was built with, and LateUpdate sets rest times deflection afresh, so
 * nothing accumulates from frame to frame and zero input brings a surface back to rest. The inputs
 * are the ones PilotController stored in its own Update.
 */
#include "vehicles/aircraft/AircraftParts.h"

#include "engine/core/Math.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

namespace {
engine::Quat Rest(const engine::Ref<engine::GameObject>& part) {
  return part ? part->transform().LocalRotation() : math::Identity();
}
}  // namespace

void AircraftParts::Awake() {
  if (!pilot) pilot = GetComponent<PilotController>();
  aileronLeftRest_ = Rest(aileronLeft);
  aileronRightRest_ = Rest(aileronRight);
  elevatorRest_ = Rest(elevator);
  rudderRest_ = Rest(rudder);
}

void AircraftParts::Deflect(engine::GameObject* surface, engine::Quat rest, const Vec3& axis, float amount) {
  // Clamped before scaling: an amount of 0.5 with maxDeflection 25 tips the surface 12.5 degrees,
  // and 1.5 gives the same 25 as 1.
  if (surface != nullptr)
    surface->transform().SetLocalRotation(rest * math::AngleAxis(math::Clamp(amount, -1.f, 1.f) * maxDeflection, axis));
}

void AircraftParts::LateUpdate() {
  const PilotController* p = pilot.Get();
  // A disabled controller keeps its last inputs, so without the Enabled test the surfaces would
  // stay deflected after the flight.
  const bool flown = p != nullptr && p->Enabled();
  const float roll = flown ? p->RollInput() : 0.f, pitch = flown ? p->PitchInput() : 0.f;
  // Right stick: the right aileron up, the left one down; stick forward: the elevator down.
  Deflect(aileronLeft.Get(), aileronLeftRest_, Vec3(1, 0, 0), roll);
  Deflect(aileronRight.Get(), aileronRightRest_, Vec3(1, 0, 0), -roll);
  Deflect(elevator.Get(), elevatorRest_, Vec3(1, 0, 0), pitch);
  Deflect(rudder.Get(), rudderRest_, Vec3(0, 1, 0), roll);
  for (const AircraftWheel& wheel : wheels) {
    const engine::WheelCollider* c = wheel.collider.Get();
    engine::GameObject* model = wheel.model.Get();
    if (c == nullptr || model == nullptr) continue;
    Vec3 position;
    engine::Quat rotation;
    c->GetWorldPose(position, rotation);
    model->transform().SetPositionAndRotation(position, rotation);
  }
}

}  // namespace game
