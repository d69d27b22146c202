#pragma once
// A trailer hitched to a truck (a body of its own under the truck's object): it keeps its
// centre of mass at its COM marker, holds each left/right pair of its wheels level with
// an anti-roll bar as stiff as the truck's front one, and turns its wheels with the
// truck's throttle so that it rolls along rather than drags. It is drawn as the truck is
// (interpolated or not), so the pair stays joined on screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace game {

class Dravik_CarControllerV3;

class Dravik_TruckTrailer final : public engine::Component {
  ENGINE_COMPONENT(Dravik_TruckTrailer)

 public:
  engine::Ref<engine::GameObject> COM;
  std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;
  float antiRoll = 50000.f;  // N per unit of travel difference; the truck's front bar from start

  void Fields(engine::FieldVisitor& v) override;

  // How far down a wheel hangs in its travel: 0 compressed .. 1 fully out (also in the air;
  // 0 for a wheel without travel).
  static float Travel(const engine::WheelCollider& wheel);
  size_t Pairs() const { return std::min(leftWheels_.size(), rightWheels_.size()); }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Ref<Dravik_CarControllerV3> carController_;
  engine::Ref<engine::Rigidbody> rigid_;
  std::vector<engine::Ref<engine::WheelCollider>> leftWheels_, rightWheels_;
};

}  // namespace game
