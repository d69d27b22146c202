#pragma once
// On a blocking object: a traffic car that runs into it is taken off the map (deactivated,
// so the spawner's pool may bring it back elsewhere).
#include "engine/core/Component.h"

namespace game {

class TrafficContract final : public engine::Component {
  ENGINE_COMPONENT(TrafficContract)

 public:
  void Fields(engine::FieldVisitor&) override {}

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
