#pragma once
// A sign on a loose body: it comes away under physics when struck, and a "Player" body
// striking it faster than 5 m/s has it removed 8 s later.
#include "engine/core/Component.h"

namespace game {

class DestroyCitySigns final : public engine::Component {
  ENGINE_COMPONENT(DestroyCitySigns)

 public:
  static constexpr float kBreakingSpeed = 5;  // m/s
  static constexpr float kRemoveSeconds = 8;  // s

  bool Struck() const { return struck_; }

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool struck_ = false;
};

}  // namespace game
