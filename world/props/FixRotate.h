#pragma once
// A spinner: one full turn per second about its z axis.
#include "engine/core/Component.h"

namespace game {

class FixRotate final : public engine::Component {
  ENGINE_COMPONENT(FixRotate)

 public:
  static constexpr float kDegreesPerSecond = 360.f;

 protected:
  void Update() override;

 private:
  engine::Vec3 euler_{0.f};
};

}  // namespace game
