#pragma once
// What the pilot's hands move on the outside of the aircraft: the ailerons tip against each
// other with the roll stick, the elevators with the pitch stick and the rudder with yaw (the
// roll stick), each by up to maxDeflection from where it was built; the wheel models follow
// their wheel colliders round and up and down.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/aircraft/PilotController.h"

namespace game {

struct AircraftWheel {
  engine::Ref<engine::WheelCollider> collider;
  engine::Ref<engine::GameObject> model;
  void Fields(engine::FieldVisitor& v) {
    FIELD(v, collider);
    FIELD(v, model);
  }
};

class AircraftParts final : public engine::Component {
  ENGINE_COMPONENT(AircraftParts)

 public:
  engine::Ref<PilotController> pilot;  // found on the object when unset
  float maxDeflection = 25;            // degrees
  engine::Ref<engine::GameObject> aileronLeft, aileronRight, elevator, rudder;
  std::vector<AircraftWheel> wheels;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, pilot);
    FIELD(v, maxDeflection);
    FIELD(v, aileronLeft);
    FIELD(v, aileronRight);
    FIELD(v, elevator);
    FIELD(v, rudder);
    FIELD(v, wheels);
  }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Deflect(engine::GameObject* surface, engine::Quat rest, const engine::Vec3& axis, float amount);

  engine::Quat aileronLeftRest_{1, 0, 0, 0}, aileronRightRest_{1, 0, 0, 0}, elevatorRest_{1, 0, 0, 0},
      rudderRest_{1, 0, 0, 0};
};

}  // namespace game
