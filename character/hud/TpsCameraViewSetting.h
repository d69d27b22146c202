#pragma once
// Gives the on-foot camera the view distance chosen in the settings (saved "CameraFar").
#include "engine/core/Component.h"

namespace game {

class TpsCameraViewSetting final : public engine::Component {
  ENGINE_COMPONENT(TpsCameraViewSetting)

 public:
  void Fields(engine::FieldVisitor&) override {}

 protected:
  void Start() override;
};

}  // namespace game
