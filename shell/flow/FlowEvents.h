#pragma once
// What the game's flow announces to the packages that build on the shell: the shell never
// calls up into them, they subscribe here. One per runtime.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/System.h"

namespace game {

class FlowEvents final : public engine::System {
 public:
  // A scene or bundle load is about to start (the name LoadLevel was given).
  engine::Event<const std::string&> levelLoading;
  // The pause menu opened (each press of pause) and closed.
  engine::Event<> paused;
  engine::Event<> resumed;
  // The settings menu saved or re-applied a driving choice that the vehicle package keeps
  // in its settings: "SkidMark", "ControlWith" or "GearCar".
  engine::Event<> drivingChoicesChanged;
};

}  // namespace game
