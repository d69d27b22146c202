#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Scrollbar.h"

namespace game {

// One of the driving HUD's buttons for engine, assists, lights, indicators, gears, slow
// motion, quality, recording and look-back; the click is bound to OnClicked in the scene.
class Dravik_UIDashboardButton final : public engine::Component {
  ENGINE_COMPONENT(Dravik_UIDashboardButton)

 public:
  enum class ButtonType {
    Start = 0, ABS = 1, ESP = 2, TCS = 3, Headlights = 4, LeftIndicator = 5, RightIndicator = 6, Gear = 7,
    Low = 8, Med = 9, High = 10, SH = 11, GearUp = 12, GearDown = 13, HazardLights = 14, SlowMo = 15,
    Record = 16, Replay = 17, Neutral = 18
  };

  ButtonType _buttonType = ButtonType::Start;

  void Fields(engine::FieldVisitor& v) override;

  void OnClicked();
  // Repaints the button after its state changed.
  void Check();
  // The gear lever: 0 drive, up to 0.5 neutral, above reverse.
  void ChangeGear(float value);

  int gearDirection() const { return gearDirection_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Paint(const engine::Color& color, bool withFirstChild);

  int gearDirection_ = 0;  // 0 drive, 1 neutral, 2 reverse
  engine::Ref<engine::Scrollbar> gearLever_;
};

}  // namespace game
