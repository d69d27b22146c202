#pragma once
// SIGTERM and SIGINT end the run through the game's own quit path (quit handlers run,
// saves are committed) instead of killing it wherever it stands.
namespace app {

class QuitSignals {
 public:
  static void Install();
  // The signal received since Install, or 0.
  static int Received();
};

}  // namespace app
