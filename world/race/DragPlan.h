#pragma once
// The drag race's finish: the first car through decides the race. The player's car shows
// the win panel, the opponent the failure panel; either way the player's car is held for a
// second, the opponent removed and the finish switched off until the next race.
//
// Scene data: on the finish trigger; DRA the map's DragRacingActivitor; Woner, Failure.
#include "engine/core/Component.h"
#include "world/race/DragRacingActivitor.h"

namespace game {

class DragPlan final : public engine::Component {
  ENGINE_COMPONENT(DragPlan)

 public:
  engine::Ref<DragRacingActivitor> DRA;
  engine::Ref<engine::GameObject> Woner;
  engine::Ref<engine::GameObject> Failure;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, DRA);
    FIELD(v, Woner);
    FIELD(v, Failure);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Finish(engine::GameObject* panel);
};

}  // namespace game
