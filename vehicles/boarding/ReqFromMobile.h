#pragma once
// The phone's vehicle page: each button brings its vehicle of the map to the player, ten
// metres ahead and three up, when it is more than twenty metres away. It arrives at rest,
// and short of a wall that stands in the way.
#include "engine/core/Component.h"

namespace game {

class ReqFromMobile final : public engine::Component {
  ENGINE_COMPONENT(ReqFromMobile)

 public:
  static constexpr float kFarEnough = 20;  // m
  static constexpr float kAhead = 10;      // m
  static constexpr float kAbove = 3;       // m

  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> Helicopter, Tank, Jetpack, Motobike, Bycicle;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Player);
    FIELD(v, Helicopter);
    FIELD(v, Tank);
    FIELD(v, Jetpack);
    FIELD(v, Motobike);
    FIELD(v, Bycicle);
  }

  void Req_Motobike() { Summon(Motobike.Get()); }
  void Req_Helicopter() { Summon(Helicopter.Get()); }
  void Req_Jetpack() { Summon(Jetpack.Get()); }
  void Req_Bycicle() { Summon(Bycicle.Get()); }
  void Req_Tank() { Summon(Tank.Get()); }

 protected:
  void Awake() override;

 private:
  void Summon(engine::GameObject* vehicle);
};

}  // namespace game
