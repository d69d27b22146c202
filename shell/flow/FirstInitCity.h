#pragma once
// The cover over a map's first moments: removes its own object 2 s after it starts.
//
// Scene data: put it on the cover object (StopGame's FirstInit).
#include "engine/core/Component.h"

namespace game {

class FirstInitCity final : public engine::Component {
  ENGINE_COMPONENT(FirstInitCity)

 public:
  static constexpr float kCoverSeconds = 2.f;  // s

 protected:
  void Start() override;

 private:
  engine::Routine RemoveLater();
};

}  // namespace game
