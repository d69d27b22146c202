/*
 * Takes the game from start-up to its exit code. The window, or just a resolution when headless,
 * comes before the runtime; the options are then copied into the runtime's systems before the
 * first scene loads. A pass of the loop polls the window, checks for a reason to quit, ticks the
 * runtime and swaps. A closed window and a signal both become a quit request on the runtime, so
 * one test ends the loop.
 */
#include "app/GameApp.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "app/QuitSignals.h"
#include "character/flow/OnFootOption.h"
#include "engine/core/EchoText.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/traffic/TrafficOptions.h"
#include "game/GameSetup.h"
#include "game/TouchControls.h"

namespace app {

namespace {

// Headless frames have a fixed length however fast they run: 60 of them are one second of game
// time.
constexpr float kHeadlessFrameSeconds = 1.f / 60.f;
// A stall (a debugger, a dragged window) must not turn into one huge frame.
constexpr float kLongestFrameSeconds = 0.25f;

// The listener holds a reference to the input system, so events must not be polled once the
// runtime is gone; RunGame polls only inside its loop.
void AttachWindow(engine::Runtime& runtime, engine::Window& window) {
  auto& input = runtime.GetSystem<engine::InputSystem>();
  window.AddEventListener([&input](const SDL_Event& event) { input.HandleSdlEvent(event); });
  if (!runtime.GetSystem<engine::RenderSystem>().UseGpu()) engine::Log::Warning("Shaders failed to build; drawing nothing");
}

bool StartInputScript(engine::Runtime& runtime, const std::string& path) {
  try {
    runtime.GetSystem<engine::InputSystem>().Play(engine::InputScript::Load(path));
    return true;
  } catch (const engine::InputScriptError& error) {
    engine::Log::Error(error.what());
    return false;
  }
}

class FrameClock {
 public:
  float Next(bool headless) {
    const auto now = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    if (headless) return kHeadlessFrameSeconds;
    // The time cut off is dropped, not carried over: after a 2 s stall the game advances 0.25 s.
    return seconds < kLongestFrameSeconds ? seconds : kLongestFrameSeconds;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace

int RunGame(const AppOptions& options) {
  QuitSignals::Install();

  // Declared before the runtime, so it is destroyed after it, on the early returns too. It stays
  // null when headless, hence the tests below.
  std::unique_ptr<engine::Window> window;
  if (options.headless) {
    engine::Screen::SetResolution(options.windowWidth, options.windowHeight, false);
  } else {
    engine::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    window = engine::Window::Open(settings);
    if (!window) {
      engine::Log::Error("Could not open a window (is there a display?); use --headless to run without one");
      return 1;
    }
  }

  engine::Runtime runtime(engine::RuntimeOptions{options.headless, options.dataDir});
  game::GameSetup::Install(runtime);
  if (window) AttachWindow(runtime, *window);
  if (options.touchControls) game::UseTouchControls();
  runtime.GetSystem<game::OnFootOption>().startOnFoot = options.onFoot;
  auto& traffic = runtime.GetSystem<engine::TrafficOptions>();
  traffic.debugView = options.trafficDebug;
  traffic.developerCars = options.traffic;
  // Whole-number division: 5 cars bring 2 people.
  traffic.developerPeople = options.traffic / 2;
  if (!options.inputScript.empty() && !StartInputScript(runtime, options.inputScript)) return 2;
  if (!runtime.Scenes().LoadScene(options.scene)) {
    engine::Log::Error("Could not load the scene '" + engine::EchoText::Of(options.scene) + "'");
    return 1;
  }

  // Started after the scene has loaded, so loading time does not count towards the first frame.
  FrameClock clock;
  for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
    if (window) {
      window->PollEvents();
      if (window->QuitRequested()) runtime.RequestQuit();
    }
    // The stored signal number is never cleared. Testing QuitRequested as well keeps a run that is
    // already quitting from logging the signal.
    if (const int signal = QuitSignals::Received(); signal != 0 && !runtime.QuitRequested()) {
      engine::Log::Info(engine::Str("Quitting on signal ", signal, " (", strsignal(signal), ")"));
      runtime.RequestQuit();
    }
    if (runtime.QuitRequested()) break;
    // Has to come before the Tick that draws the frame. With --frames 10 this is frame 9, the
    // tenth.
    if (!options.screenshot.empty() && frame == options.frames - 1)
      runtime.GetSystem<engine::RenderSystem>().RequestScreenshot(options.screenshot);
    runtime.Tick(clock.Next(options.headless));
    if (window) window->Swap();
  }
  // A run that used up its --frames has not asked to quit yet; after a break this only repeats the
  // request.
  runtime.RequestQuit();

  auto& render = runtime.GetSystem<engine::RenderSystem>();
  if (!options.screenshot.empty() && !render.LastScreenshotSaved()) {
    engine::Log::Error("Could not save the screenshot to " + options.screenshot);
    return 1;
  }
  return 0;
}

}  // namespace app
