#pragma once
// The loop of waypoints an AI driver follows, in order. `type` and `target` are kept for
// the scenes that set them; the driver reads only `waypoints`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class Dravik_AIWaypointsContainer final : public engine::Component {
  ENGINE_COMPONENT(Dravik_AIWaypointsContainer)

 public:
  enum class Type { FollowWaypoints = 0, ChaseThisObject = 1 };

  std::vector<engine::Ref<engine::GameObject>> waypoints;
  Type type = Type::FollowWaypoints;
  engine::Ref<engine::GameObject> target;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, waypoints);
    FIELD(v, type);
    FIELD(v, target);
  }
};

}  // namespace game
