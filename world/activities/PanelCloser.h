#pragma once
// Lets a panel's close button hide the panel. Message (button): "Close".
#include "engine/core/Component.h"

namespace game {

class PanelCloser final : public engine::Component {
  ENGINE_COMPONENT(PanelCloser)

 protected:
  void Awake() override;
};

}  // namespace game
