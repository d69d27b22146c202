#pragma once
// Shows the objects meant for a touch screen on one, and those meant for keys and a mouse
// elsewhere, hiding the others, when it starts.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Tormund_MobileObjectSwitcher final : public engine::Component {
  ENGINE_COMPONENT(Tormund_MobileObjectSwitcher)

 public:
  std::vector<engine::Ref<engine::GameObject>> objectsForMobile, objectsForNotMobile;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, objectsForMobile);
    FIELD(v, objectsForNotMobile);
  }

 protected:
  void Start() override;
};

}  // namespace game
