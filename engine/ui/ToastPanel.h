#pragma once
// Draws the device bridge's toast where the engine must draw it itself (the desktop): a
// short text on a dark panel near the bottom of the screen, above every canvas and
// immediate-mode drawing, fading in as it appears and out before it goes. The text is
// shaped for display, so Persian reads right to left. Sizes follow the screen's height
// against a 720-pixel reference.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class ToastPanel {
 public:
  static constexpr float kFadeInSeconds = 0.15f;   // s
  static constexpr float kFadeOutSeconds = 0.5f;   // s
  static constexpr int kFontSize = 26;             // pixels at 720 high
  static constexpr float kPadding = 18;            // pixels at 720 high, round the text
  static constexpr float kBottomMargin = 96;       // pixels at 720 high, below the panel
  static constexpr float kMaxWidthShare = 0.8f;    // of the screen's width
  static constexpr float kPanelAlpha = 0.85f;

  struct Placement {
    Rect panel;         // screen pixels, origin lower left
    float opacity = 0;  // 0..1, the fade
  };

  // Where `toast` is drawn on a screen of `screen` pixels, and how opaque.
  static Placement Place(const Toast& toast, Vec2 screen);
  // Appends the toast's panel and text to `list`.
  static void Draw(const Toast& toast, Vec2 screen, UiDrawList& list);
};

}  // namespace engine
