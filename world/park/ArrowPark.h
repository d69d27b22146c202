#pragma once
// The arrow over a parking spot: bobs half a metre up and down, once every 2 s.
#include "engine/core/Component.h"

namespace game {

class ArrowPark final : public engine::Component {
  ENGINE_COMPONENT(ArrowPark)

 public:
  static constexpr float kTravel = 0.5f;  // m above and below where it is placed

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vec3 topPosition_{0.f}, bottomPosition_{0.f};
};

}  // namespace game
