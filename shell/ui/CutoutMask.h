#pragma once
// An image that shows only outside the mask above it: it draws with its own copy of the
// UI material whose stencil comparison is "not equal".
#include "engine/core/Component.h"

namespace game {

class CutoutMask final : public engine::Component {
  ENGINE_COMPONENT(CutoutMask)

 public:
  static constexpr int kStencilNotEqual = 6;

 protected:
  void Start() override;
};

}  // namespace game
