/*
 * Binds each command-line option to a variable, mostly a field of AppOptions, so an option that is
 * not given leaves the field's initializer as its default. The checks on the window text and on
 * --screenshot with --frames run after the parse and throw the library's own error type, so those
 * failures, parse errors and --help all reach one handler, which turns them into an exit code.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <regex>

#include "engine/core/EchoText.h"

namespace app {

namespace {

// "1280x720" → width and height; false for anything else.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  // At most five digits a side, so std::stoi cannot overflow an int. The whole text has to match:
  // 1280x720px is refused.
  static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) return false;
  width = std::stoi(match[1]);
  height = std::stoi(match[2]);
  // 0x720 fits the pattern and is refused here, after width and height have been written.
  return width > 0 && height > 0;
}

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions parsed;
  AppOptions& o = parsed.options;
  std::string window;
  CLI::App cli{"Open Road: an open-world driving game"};
  cli.add_flag("--headless", o.headless, "Run the game loop without a window, GPU or sound device");
  cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", o.screenshot, "Save the last frame as PNG (with --frames)");
  cli.add_option("--window", window, "Window size, WIDTHxHEIGHT (default 1280x720)");
  cli.add_option("--data-dir", o.dataDir, "Folder for saved data (default: the user's data folder)");
  cli.add_option("--scene", o.scene, "First scene (default: Splash)");
  cli.add_option("--input-script", o.inputScript, "Timed input events to play back")->check(CLI::ExistingFile);
  cli.add_flag("--touch-controls", o.touchControls,
               "Drive with the on-screen controls, as on a phone (the mouse presses them), instead of the keyboard");
  cli.add_flag("--on-foot", o.onFoot,
               "Begin each map on foot beside the player's car instead of in it (a developer option)");
  cli.add_flag("--traffic-debug", o.trafficDebug, "Draw the traffic's lanes, lights and walkers over the map");
  cli.add_option("--traffic", o.traffic,
                 "Keep this many traffic cars, and half as many people, around the start of each map (a developer option)")
      ->check(CLI::Range(0, 200));
  try {
    cli.parse(argc, argv);
    if (!window.empty() && !ParseWindowSize(window, o.windowWidth, o.windowHeight))
      throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, such as 1280x720, got '" + engine::EchoText::Of(window) + "'");
    // Zero frames means an endless run, which has no last frame to save.
    if (!o.screenshot.empty() && o.frames == 0)
      throw CLI::ValidationError("--screenshot", "needs --frames N to know which frame to save");
  } catch (const CLI::ParseError& error) {
    // Prints the help or the error. --help yields 0, so callers must test whether exitCode is set,
    // not its value.
    parsed.exitCode = cli.exit(error);
  }
  return parsed;
}

}  // namespace app
