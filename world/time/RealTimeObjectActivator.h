#pragma once
// The map's sun: switched on by day at high quality ("Graphic" 5), or at any time on a map
// without a night. The maps have no baked daylight, so the sun is also what lights them by
// day at lower qualities; at night on a map made for it the sun goes down.
//
// Scene data: ThisMapSupportIsNight; Sun the sun's object.
#include "engine/core/Component.h"

namespace game {

class RealTimeObjectActivator final : public engine::Component {
  ENGINE_COMPONENT(RealTimeObjectActivator)

 public:
  static constexpr int kHighQuality = 5;

  bool ThisMapSupportIsNight = false;
  engine::Ref<engine::GameObject> Sun;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, ThisMapSupportIsNight);
    FIELD(v, Sun);
  }

 protected:
  void Start() override;
};

}  // namespace game
