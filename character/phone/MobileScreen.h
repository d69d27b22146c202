#pragma once
// Takes the in-game phone out of the character's pocket and puts it back: the phone model,
// its screen and the right-hand IK that holds it show together, the clock on the screen
// reads the device's hour and minute, and the hands are emptied.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class ThirdPersonController;

class MobileScreen final : public engine::Component {
  ENGINE_COMPONENT(MobileScreen)

 public:
  engine::Ref<engine::GameObject> Mobile;       // the phone model
  engine::Ref<engine::GameObject> IphoneScreen;  // the phone's screen UI
  engine::Ref<engine::Text> Clock;
  bool IsMobile = false;  // the phone is out

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Mobile);
    FIELD(v, IphoneScreen);
    FIELD(v, Clock);
    FIELD(v, IsMobile);
  }

  // Toggles the phone; it comes out only when it was away and the character is not
  // reloading. A caller that wants it away sets IsMobile first.
  void EqueMobile();
  // Puts the phone away without a toggle (mounting the motorbike).
  void EqueMobileFromMotobike();
  // "HH:MM", each padded with '0'.
  static std::string ClockText(int hour, int minute);

 protected:
  void Awake() override;

 private:
  void Show(bool out);
};

}  // namespace game
