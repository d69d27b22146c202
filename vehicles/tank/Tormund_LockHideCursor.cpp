/*
 * Registers a drawing callback while enabled. Each call takes Escape or a button click into
 * wantedMode and then applies that mode to the real cursor.
 */
#include "vehicles/tank/Tormund_LockHideCursor.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace game {

using engine::CursorLockMode;

namespace {
constexpr int kDepth = 0;
}  // namespace

void Tormund_LockHideCursor::OnEnable() {
  // The callback captures this object, so OnDisable must remove it by the handle kept here.
  drawer_ = engine::Runtime::Current().GetSystem<engine::UiSystem>().Gui().Add(
      this, kDepth, [this](engine::ImmediateGui& gui) {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) wantedMode = CursorLockMode::None;
        // The label and button follow the cursor's actual state, so a change made in this call
        // shows in the next one.
        const CursorLockMode now = engine::Input::CursorLockState();
        const char* state = now == CursorLockMode::Locked     ? "Cursor is locked"
                            : now == CursorLockMode::Confined ? "Cursor is confined"
                                                              : "Cursor is normal";
        gui.Label(engine::Rect{10, 10, 200, 20}, state);
        const bool locked = now == CursorLockMode::Locked;
        if (gui.Button(engine::Rect{10, 34, 200, 30}, locked ? "ESC to unlock cursor" : "Lock cursor"))
          wantedMode = locked ? CursorLockMode::None : CursorLockMode::Locked;
        // Applied on every call, so a cursor state set elsewhere is put back to wantedMode.
        Apply();
      });
}

void Tormund_LockHideCursor::OnDisable() { engine::Runtime::Current().GetSystem<engine::UiSystem>().Gui().Remove(drawer_); }

void Tormund_LockHideCursor::Apply() {
  engine::Input::SetCursorLockState(wantedMode);
  // A confined cursor stays visible.
  engine::Input::SetCursorVisible(wantedMode != CursorLockMode::Locked);
}

}  // namespace game
