#pragma once
// The map's ambient loop, played at the music volume ("MusicVol") on its object's source.
#include "engine/core/Component.h"

namespace game {

class AmbiantSound final : public engine::Component {
  ENGINE_COMPONENT(AmbiantSound)

 protected:
  void Start() override;
};

}  // namespace game
