#pragma once
// The keyboard bindings of the flying vehicles: each physics step it raises KeyPressed
// with the codes of the bound keys held, in the order of PressedKeyCode (an empty list
// when none is held), whenever anyone listens.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

namespace game {

enum class PressedKeyCode {
  SpeedUpPressed = 0,
  SpeedDownPressed = 1,
  ForwardPressed = 2,
  BackPressed = 3,
  LeftPressed = 4,
  RightPressed = 5,
  TurnLeftPressed = 6,
  TurnRightPressed = 7,
};

class ControlPanel final : public engine::Component {
  ENGINE_COMPONENT(ControlPanel)

 public:
  engine::KeyCode SpeedUp = engine::KeyCode::Space;
  engine::KeyCode SpeedDown = engine::KeyCode::C;
  engine::KeyCode Forward = engine::KeyCode::W;
  engine::KeyCode Back = engine::KeyCode::S;
  engine::KeyCode Left = engine::KeyCode::A;
  engine::KeyCode Right = engine::KeyCode::D;
  engine::KeyCode TurnLeft = engine::KeyCode::Q;
  engine::KeyCode TurnRight = engine::KeyCode::E;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, SpeedUp);
    FIELD(v, SpeedDown);
    FIELD(v, Forward);
    FIELD(v, Back);
    FIELD(v, Left);
    FIELD(v, Right);
    FIELD(v, TurnLeft);
    FIELD(v, TurnRight);
  }

  engine::Event<const std::vector<PressedKeyCode>&> KeyPressed;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  std::array<engine::KeyCode, 8> keys_{};
};

}  // namespace game
