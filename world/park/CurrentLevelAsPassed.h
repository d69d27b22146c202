#pragma once
// The parking level's caption, "level N of 60", on a text of the same object.
#include "engine/core/Component.h"

namespace game {

class CurrentLevelAsPassed final : public engine::Component {
  ENGINE_COMPONENT(CurrentLevelAsPassed)

 protected:
  void Start() override;
};

}  // namespace game
