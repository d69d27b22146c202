#pragma once
// Turns the window's SDL events into input events. Keys are read by their physical place
// (scancode), so the movement keys sit where the map expects on any layout. Positions are
// flipped to the engine's bottom-left origin. The mouse events SDL makes up from touches
// are dropped: touches arrive as themselves.
#include <optional>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

class SdlInputTranslator {
 public:
  static std::optional<KeyCode> KeyFromScancode(SDL_Scancode scancode);

  // Appends what the event means for input; most SDL events mean nothing here.
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

  // The window's size in pixels, for flipping y and scaling touch positions. Kept up to
  // date from the window's own size events and from the window of each mouse event.
  void SetScreenSize(Vec2 size) { screenSize_ = size; }
  Vec2 ScreenSize() const { return screenSize_; }

 private:
  void RefreshSize(Uint32 windowId);
  Vec2 FromWindow(int x, int y) const { return {static_cast<float>(x), screenSize_.y - static_cast<float>(y)}; }

  Vec2 screenSize_{1280.f, 720.f};
};

}  // namespace engine
