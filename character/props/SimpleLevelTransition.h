#pragma once
// A doorway to another scene: the player stepping into its trigger loads `DesiredLevelName`.
#include <string>

#include "engine/core/Component.h"

namespace game {

class SimpleLevelTransition final : public engine::Component {
  ENGINE_COMPONENT(SimpleLevelTransition)

 public:
  std::string DesiredLevelName = "Hub";

  void Fields(engine::FieldVisitor& v) override { FIELD(v, DesiredLevelName); }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
