#pragma once
// Boots the game: data folder, component types, window, systems, first scene; then runs
// the frame loop until the window closes, the game quits or --frames are done.
#include "app/AppOptions.h"

namespace app {

// The process exit code.
int RunGame(const AppOptions& options);

}  // namespace app
