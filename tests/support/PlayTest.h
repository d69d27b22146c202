#pragma once
// The game installed in a fresh runtime on a 1280x720 screen, stepped at 60 frames a
// second and handled by the keys, the way a player handles it.
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "game/GameSetup.h"
#include "shell/save/FirstRunDefaults.h"
#include "tests/support/EngineTest.h"

class PlayTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  PlayTest() {
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
    engine::Screen::SetResolution(1280, 720, false);
  }

  void Run(float seconds) { runtime().RunSeconds(seconds, kFrame); }
  void Key(engine::KeyCode key, bool down) { input().Push(engine::InputEvent::Key(key, down)); }
  engine::InputSystem& input() { return runtime().GetSystem<engine::InputSystem>(); }
  // Runs `seconds`, calling `each` after every frame.
  template <class F>
  void RunWatching(float seconds, F each) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      runtime().RunFrames(1, kFrame);
      each();
    }
  }
  // Runs until `done` holds or `seconds` pass; true when it held.
  template <class F>
  bool RunUntil(float seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      runtime().RunFrames(1, kFrame);
    }
    return done();
  }
};
