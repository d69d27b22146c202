#pragma once
// Around a tall car: while the on-foot character stands inside, its reach ray for getting
// into cars starts three metres up instead of one, so it meets the tall body.
#include "engine/core/Component.h"

namespace game {

class TriggerMonsterRay final : public engine::Component {
  ENGINE_COMPONENT(TriggerMonsterRay)

 public:
  static constexpr float kInside = 3, kOutside = 1;  // m

  void Fields(engine::FieldVisitor&) override {}

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
