#pragma once
// Removes an effect (smoke, blast) a set time after it starts.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class TankParticleDestroyer final : public engine::Component {
  ENGINE_COMPONENT(TankParticleDestroyer)

 public:
  float TimerAfterDestroy = 0;  // s

  void Fields(engine::FieldVisitor& v) override { FIELD(v, TimerAfterDestroy); }

 protected:
  void Start() override;

 private:
  engine::Routine DestroyLater();
};

}  // namespace game
