#pragma once
// Takes a screenshot while driving: the driving buttons are hidden and the brand overlay
// shown for the picture only (PictureCapture), then a long toast says it was saved.
//
// Scene data: BrandShot (overlay, hidden), LookDashboard, BackBtn, TakeShotIcon (hidden
// during the capture), Matn (the toast's text). Message: "Take".
#include <string>

#include "engine/core/Component.h"

namespace game {

class TakeShot final : public engine::Component {
  ENGINE_COMPONENT(TakeShot)

 public:
  engine::Ref<engine::GameObject> BrandShot;
  engine::Ref<engine::GameObject> LookDashboard;
  engine::Ref<engine::GameObject> BackBtn;
  engine::Ref<engine::GameObject> TakeShotIcon;
  std::string Matn = "Screenshot saved to your pictures";

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, BrandShot);
    FIELD(v, LookDashboard);
    FIELD(v, BackBtn);
    FIELD(v, TakeShotIcon);
    FIELD(v, Matn);
  }

  void Take();

 protected:
  void Awake() override;
};

}  // namespace game
