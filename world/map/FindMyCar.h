#pragma once
// The car finder button: a car more than 150 m from the on-foot player is brought beside
// them (10 m ahead, 3 m up, upright); a nearer one gives its distance instead.
//
// Scene data: Player the on-foot character; Spawn the map's SpawnCar (the player's car
// when no car is being driven); WhereIsMyCarPanel, WhereIS (a text), Pish and Pas (the
// texts either side of the metres).
// Message (button): "FindMyCarPlease".
#include <string>

#include "engine/core/Component.h"
#include "shell/flow/SpawnCar.h"
#include "engine/ui/Text.h"

namespace game {

class FindMyCar final : public engine::Component {
  ENGINE_COMPONENT(FindMyCar)

 public:
  static constexpr float kBringDistance = 150.f;  // m
  static constexpr float kAhead = 10.f;           // m
  static constexpr float kAbove = 3.f;            // m

  engine::Ref<engine::GameObject> Player;
  engine::Ref<SpawnCar> Spawn;
  engine::Ref<engine::GameObject> WhereIsMyCarPanel;
  engine::Ref<engine::Text> WhereIS;
  std::string Pish;
  std::string Pas;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Player);
    FIELD(v, Spawn);
    FIELD(v, WhereIsMyCarPanel);
    FIELD(v, WhereIS);
    FIELD(v, Pish);
    FIELD(v, Pas);
  }

  void FindMyCarPlease();

 protected:
  void Awake() override;

 private:
  engine::GameObject* PlayerCar() const;
};

}  // namespace game
