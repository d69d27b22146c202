#pragma once
// Where the player hears from, usually on the active camera. Of the enabled listeners the
// one enabled last is heard; with none, the world origin facing +Z is.
#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public Component {
  ENGINE_COMPONENT(AudioListener)

 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
