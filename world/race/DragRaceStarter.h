#pragma once
// Starts a drag race from the start line's button: the last race's panels and opponent go,
// the finish is armed again, the count-down runs and the opponent is created.
//
// Scene data: CountDown, Finish, Woner, Failure objects; Spawner the strip's SpawnDragRacer.
// Message (button): "StartRace".
#include "engine/core/Component.h"
#include "world/race/SpawnDragRacer.h"

namespace game {

class DragRaceStarter final : public engine::Component {
  ENGINE_COMPONENT(DragRaceStarter)

 public:
  engine::Ref<engine::GameObject> CountDown;
  engine::Ref<engine::GameObject> Finish;
  engine::Ref<engine::GameObject> Woner;
  engine::Ref<engine::GameObject> Failure;
  engine::Ref<SpawnDragRacer> Spawner;
  int Opponent = 0;  // index into the spawner's cars

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, CountDown);
    FIELD(v, Finish);
    FIELD(v, Woner);
    FIELD(v, Failure);
    FIELD(v, Spawner);
    FIELD(v, Opponent);
  }

  void StartRace();

 protected:
  void Awake() override;
};

}  // namespace game
