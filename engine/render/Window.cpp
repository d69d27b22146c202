/*
 * Opens an SDL window with an OpenGL context, passes SDL's events to listeners, and paces frames.
 * Open creates the window, then the context, makes it current and only then applies settings,
 * since the GL calls need a current context. Size and full-screen changes end in UpdateScreen,
 * which hands Screen the drawable size. Swap measures each frame from lastSwapTicks_, which
 * carries the schedule from one call to the next.
 */
#include "engine/render/Window.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Not owned: the caller of Open holds the window, and the destructor clears this pointer if it
// still refers to that window.
Window* gMain = nullptr;
}

Window* Window::Main() { return gMain; }

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(Str("Window: no video: ", SDL_GetError()));
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, settings.antiAliasing > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, settings.antiAliasing > 0 ? settings.antiAliasing : 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  std::unique_ptr<Window> window(new Window());
  window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, settings.width), std::max(1, settings.height), flags);
  if (window->window_ == nullptr) {
    Log::Error(Str("Window: cannot open: ", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (window->context_ == nullptr && settings.antiAliasing > 0) {
    // No multisampled visual here: a plain one is better than no window.
    Log::Warning(Str("Window: no ", settings.antiAliasing, "x anti-aliasing: ", SDL_GetError()));
    // Closed and nulled here so that the destructor does not destroy it a second time. The nested
    // Open takes its own count on the SDL subsystems before this object's destructor gives one
    // back, so video stays up. It recurses once at most, because antiAliasing is then 0.
    SDL_DestroyWindow(window->window_);
    window->window_ = nullptr;
    WindowSettings plain = settings;
    plain.antiAliasing = 0;
    return Open(plain);
  }
  if (window->context_ == nullptr) {
    Log::Error(Str("Window: no OpenGL 3.3 core context: ", SDL_GetError()));
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  // Stores the count the context really has, which may differ from the one requested;
  // SetAntiAliasing relies on it.
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &window->samples_);
  // Set before the QualitySettings calls so that Main() already returns this window while they
  // run.
  gMain = window.get();
  QualitySettings::SetVSyncCount(settings.vsync ? 1 : 0);
  QualitySettings::SetTargetFrameRate(settings.targetFrameRate);
  QualitySettings::SetAntiAliasing(settings.antiAliasing);
  Log::Info(Str("Window: OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
  // Either branch reaches UpdateScreen, so Screen holds the real size before the caller gets the
  // window.
  if (settings.fullScreen)
    window->SetResolution(settings.width, settings.height, true);
  else
    window->UpdateScreen();
  return window;
}

Window::~Window() {
  if (gMain == this) gMain = nullptr;
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_RESIZED))
      UpdateScreen();
    // A listener may remove itself (or another) while being called.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
      // The copy still holds listeners removed during this event, so each id is looked up in the
      // live list first. If listener 1 removes listener 2, 2 is skipped at once; one added during
      // the call first hears the next event.
      const bool stillListening =
          std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& l) { return l.first == id; });
      if (stillListening) listener(event);
    }
  }
}

int Window::AddEventListener(EventListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Window::RemoveEventListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

int Window::Width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}
int Window::Height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}
int Window::DrawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}
int Window::DrawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::SetResolution(int width, int height, bool fullScreen) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (fullScreen) {
    // The display mode nearest the size asked (equal or larger), so that fewer pixels
    // are drawn when less is asked; the desktop's own mode when the display has none.
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode closest{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // The chain stops at the first step that fails, and any failure leads to the desktop-size
    // fallback. The mode is set before entering full screen because SDL applies it on the switch.
    const bool moded = display >= 0 && SDL_GetClosestDisplayMode(display, &wanted, &closest) != nullptr &&
                       SDL_SetWindowDisplayMode(window_, &closest) == 0 &&
                       SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0;
    if (!moded) {
      Log::Warning(Str("Window: no display mode near ", width, "x", height, "; full screen at the desktop's size"));
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
  } else {
    // Full screen is left first, because a full-screen window takes its size from the display mode
    // and not from SDL_SetWindowSize.
    if (fullScreen_) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
  }
  fullScreen_ = fullScreen;
  UpdateScreen();
}

void Window::SetVsync(bool on) {
  vsync_ = on;
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on) Log::Warning(Str("Window: no vsync: ", SDL_GetError()));
}

void Window::SetAntiAliasing(int samples) {
  if (samples > 0 && samples_ > 0)
    glEnable(GL_MULTISAMPLE);
  else
    glDisable(GL_MULTISAMPLE);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
  if (targetFrameRate_ > 0) {
    // At 60 frames per second and a 10 MHz counter the budget is 166666 ticks. With 66666 left, ms
    // is 6: it sleeps 5 ms and spins for the rest, since SDL_Delay may overshoot.
    const uint64_t budget = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(targetFrameRate_);
    const uint64_t due = lastSwapTicks_ + budget;
    uint64_t now = SDL_GetPerformanceCounter();
    // Zero marks the first capped swap, which has no earlier frame to measure from and so does not
    // wait. Afterwards a frame less than one budget late keeps the old schedule, so small delays
    // do not add up; a later one restarts it from now.
    if (lastSwapTicks_ != 0 && now < due) {
      const uint64_t ms = (due - now) * 1000 / SDL_GetPerformanceFrequency();
      if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
      while ((now = SDL_GetPerformanceCounter()) < due) {
      }
    }
    // Resynchronise after a long frame instead of racing to catch up.
    lastSwapTicks_ = (lastSwapTicks_ != 0 && now < due + budget) ? due : now;
  }
}

void Window::UpdateScreen() const { Screen::Update(DrawableWidth(), DrawableHeight(), fullScreen_); }

}  // namespace engine
