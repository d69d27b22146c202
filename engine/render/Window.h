#pragma once
// The desktop window with its OpenGL 3.3 core context. It owns SDL's event polling:
// every event goes to the listeners (the input module registers one), quit requests
// raise a flag, and size changes update Screen. Its vsync, frame rate and anti-aliasing
// are those of QualitySettings, which the window's settings overwrite when it opens.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WindowSettings {
  std::string title = "Open Road";
  int width = 1280;   // px
  int height = 720;   // px
  bool fullScreen = false;
  bool resizable = true;
  bool vsync = true;
  int targetFrameRate = -1;  // frames per second; -1 = as fast as vsync allows
  int antiAliasing = 0;      // multisamples of the window's frame buffer: 0, 2, 4 or 8
};

class Window {
 public:
  using EventListener = std::function<void(const SDL_Event&)>;

  // Null (with the reason logged) when there is no display or no GL 3.3 context.
  static std::unique_ptr<Window> Open(const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drains SDL's queue. Call once per frame, before the input module reads its state.
  void PollEvents();
  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);

  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Window size in screen coordinates, and the drawable size in pixels (differs on
  // high-density displays).
  int Width() const;
  int Height() const;
  int DrawableWidth() const;
  int DrawableHeight() const;
  bool IsFullScreen() const { return fullScreen_; }
  // Full screen switches the display to its mode nearest the size (equal or larger;
  // the desktop's mode when it has none); Screen then reports the size really drawn.
  void SetResolution(int width, int height, bool fullScreen);
  void SetVsync(bool on);
  bool Vsync() const { return vsync_; }
  // -1 = no cap beyond vsync.
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond < 1 ? -1 : framesPerSecond; }
  int TargetFrameRate() const { return targetFrameRate_; }
  // Switches multisampling on (samples > 0) or off; the window's sample count was fixed
  // when it opened, so asking for more than it has cannot add any.
  void SetAntiAliasing(int samples);
  int Samples() const { return samples_; }
  void SetTitle(const std::string& title);

  // Presents the frame, then waits out the rest of the frame budget when a target
  // frame rate is set.
  void Swap();

  SDL_Window* Handle() const { return window_; }
  // The window opened last and still open, or null.
  static Window* Main();
  // False once the window's context is gone: GPU objects then died with it and must
  // not be deleted.
  static bool HasCurrentContext() { return SDL_GL_GetCurrentContext() != nullptr; }

 private:
  Window() = default;
  void UpdateScreen() const;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool quitRequested_ = false;
  bool fullScreen_ = false;
  bool vsync_ = true;
  int targetFrameRate_ = -1;
  int samples_ = 0;
  uint64_t lastSwapTicks_ = 0;
  int nextListenerId_ = 1;
  std::vector<std::pair<int, EventListener>> listeners_;
};

}  // namespace engine
