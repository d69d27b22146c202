#pragma once
// The touch stick of the aircraft and the parachute: while it is up it feeds the stick on
// its object (a Dravik_UIJoystick) into the named touch axes "PilotRoll" (across) and
// "PilotPitch" (up the screen), which add to the keyboard's.
#include <string>

#include "engine/core/Component.h"
#include "vehicle/hud/Dravik_UIJoystick.h"

namespace game {

class FlightStick final : public engine::Component {
  ENGINE_COMPONENT(FlightStick)

 public:
  std::string rollAxis = "PilotRoll";
  std::string pitchAxis = "PilotPitch";
  engine::Ref<Dravik_UIJoystick> stick;  // found on the object when unset

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, rollAxis);
    FIELD(v, pitchAxis);
    FIELD(v, stick);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Vec2 written_{0.f};
};

}  // namespace game
