#pragma once
// Prepares a runtime for the game's data: component types and asset kinds by name, scenes
// from data files, and the systems every scene leans on (input, physics, UI, audio, render,
// saved data, the vehicle settings). The one place that knows every subsystem. The app
// calls it before the first scene; scenario tests call it the same way, so they run the
// game as players get it, minus the window.
namespace engine {
class Runtime;
}

namespace game {

class GameSetup {
 public:
  static void Install(engine::Runtime& runtime);
};

}  // namespace game
