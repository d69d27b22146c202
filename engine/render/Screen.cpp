/*
 * Stores the screen size, or passes a new one to the main window when one is open.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/Window.h"

namespace engine {

void Screen::SetResolution(int width, int height, bool fullScreen) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (Window* window = Window::Main()) {
    window->SetResolution(width, height, fullScreen);
    return;
  }
  Update(width, height, fullScreen);
}

// Clamps here too, as Window can call this directly.
void Screen::Update(int width, int height, bool fullScreen) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  fullScreen_ = fullScreen;
}

}  // namespace engine
