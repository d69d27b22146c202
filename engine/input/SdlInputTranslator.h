#pragma once
// Turns the window's SDL events into input events. Keys are read by their physical place
// (scancode), so the movement keys sit where the map expects on any layout. Positions are
// turned into drawable pixels (the units of Screen and the UI, which differ from window
// coordinates on high-density displays) with the origin at the bottom left. The mouse
// events SDL makes up from touches are dropped: touches arrive as themselves.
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

  // The drawable size in pixels, for flipping y and scaling touch positions, read from
  // the window of each event; set by hand only where events name no window.
  void SetScreenSize(Vec2 pixels);

 private:
  void RefreshSize(Uint32 windowId);
  Vec2 FromWindow(float x, float y) const { return {x * pixelsPerPoint_.x, screenSize_.y - y * pixelsPerPoint_.y}; }

  Vec2 screenSize_{1280.f, 720.f};
  Vec2 pixelsPerPoint_{1.f, 1.f};
};

}  // namespace engine
