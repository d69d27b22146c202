#pragma once
// The executable's command line.
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  int frames = 0;                // 0: run until the window closes or the game quits
  std::string screenshot;        // PNG saved from the last frame of a --frames run
  int windowWidth = 1280;        // px
  int windowHeight = 720;        // px
  std::string dataDir;           // empty: the default persistent data folder
  std::string scene = "Splash";  // the first scene
  std::string inputScript;
  bool touchControls = false;    // drive with the on-screen controls (pressed with the mouse)
  bool onFoot = false;           // maps begin with the player on foot beside the car
  bool trafficDebug = false;     // draw lanes, lights and walkers over the maps
  int traffic = 0;               // developer traffic: cars kept around the start of each map
};

// Parsed options, or the process exit code when parsing ended the run (--help, an error).
struct ParsedOptions {
  AppOptions options;
  std::optional<int> exitCode;
};

ParsedOptions ParseOptions(int argc, char** argv);

}  // namespace app
