#pragma once
// An upright billboard: each frame its object turns about the vertical to face the main
// camera.
#include "engine/core/Component.h"

namespace game {

class ObjLookAtCamera final : public engine::Component {
  ENGINE_COMPONENT(ObjLookAtCamera)

 protected:
  void Update() override;
};

}  // namespace game
