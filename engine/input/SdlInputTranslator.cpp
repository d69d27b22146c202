/*
 * Maps one SDL event at a time to input events appended to the caller's vector. Keyboard events go
 * through KeyFromScancode and mouse buttons through MouseButton, and a code neither knows yields
 * no event. The only state is the drawable size and the pixels-per-point ratio, which RefreshSize
 * re-reads from the event's window; it has to run before a position is converted, or the position
 * is scaled and flipped with the values of an earlier size.
 */
#include "engine/input/SdlInputTranslator.h"

namespace engine {
namespace {

// Carries the distance within a run of SDL scancodes over to KeyCode: scancode D is A + 3, so it
// gives KeyCode::A + 3. This holds only while KeyCode lists the letters, digits 1 to 9, keypad 1
// to 9 and F1 to F12 in that order without gaps.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

// SDL numbers the middle button before the right one, while here right is Mouse1 and middle is
// Mouse2, so an offset would swap the two.
std::optional<KeyCode> MouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
    case SDL_BUTTON_X1: return KeyCode::Mouse3;
    case SDL_BUTTON_X2: return KeyCode::Mouse4;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<KeyCode> SdlInputTranslator::KeyFromScancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
  // The run stops at 9 because SDL places 0 after 9; both zeros are matched in the switch below.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return Offset(KeyCode::Keypad1, scancode - SDL_SCANCODE_KP_1);
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
  switch (scancode) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
    case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
    case SDL_SCANCODE_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_CAPSLOCK: return KeyCode::CapsLock;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_COMMA: return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD: return KeyCode::Period;
    case SDL_SCANCODE_SLASH: return KeyCode::Slash;
    case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
    case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
    case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
    default: return std::nullopt;
  }
}

void SdlInputTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return;  // a held key goes down once
      if (const auto key = KeyFromScancode(event.key.keysym.scancode)) {
        out.push_back(InputEvent::Key(*key, event.type == SDL_KEYDOWN));
      }
      return;
    }
    case SDL_TEXTINPUT:
      // Typed text depends on the layout and input method, so it comes as its own event beside the
      // key events, which know only physical places.
      out.push_back(InputEvent::Text(event.text.text));
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      RefreshSize(event.motion.windowID);
      // SDL's y grows downward, so the movement's y is negated and the position is flipped. With a
      // ratio of 2 and a drawable height of 1440, y = 100 becomes 1440 - 200 = 1240, and a
      // movement of (3, 4) becomes (6, -8).
      out.push_back(InputEvent::MouseMove(
          FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
          Vec2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)) * pixelsPerPoint_));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const auto key = MouseButton(event.button.button);
      // Leaves before the move below is queued, so an unmapped button adds nothing at all.
      if (!key) return;
      RefreshSize(event.button.windowID);
      // The pointer is placed before the button changes, so a reader taking the events in order
      // has the click's own position. The zero movement keeps this from counting as a drag.
      out.push_back(InputEvent::MouseMove(
          FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), Vec2(0.f)));
      out.push_back(InputEvent::Key(*key, event.type == SDL_MOUSEBUTTONDOWN));
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // SDL reports reversed values when the system's scrolling is flipped; the sign turns them
      // back, so -1 flipped reads as 1.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      out.push_back(InputEvent::MouseWheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip}));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const InputEventType type = event.type == SDL_FINGERDOWN   ? InputEventType::TouchDown
                                  : event.type == SDL_FINGERUP ? InputEventType::TouchUp
                                                               : InputEventType::TouchMove;
      RefreshSize(event.tfinger.windowID);
      // Finger coordinates are fractions of the window from its top left, so they scale by the
      // drawable size alone, without the ratio: (0.25, 0.25) on 1280 by 720 gives (320, 540).
      const Vec2 position{event.tfinger.x * screenSize_.x, (1.f - event.tfinger.y) * screenSize_.y};
      out.push_back(InputEvent::Touch(type, static_cast<std::int64_t>(event.tfinger.fingerId), position));
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The event's own size is only the fallback for a window that can't be looked up.
        // RefreshSize must come second, as SetScreenSize resets the ratio to 1.
        SetScreenSize({static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
        RefreshSize(event.window.windowID);
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        out.push_back(InputEvent::FocusLost());
      }
      return;
    default:
      return;
  }
}

// With the ratio at 1, window coordinates count as pixels until RefreshSize next finds a window
// and overwrites both values.
void SdlInputTranslator::SetScreenSize(Vec2 pixels) {
  screenSize_ = pixels;
  pixelsPerPoint_ = Vec2(1.f);
}

// Without a known window, or with a zero size in either unit, the previous values stay; a zero
// width or height would otherwise be a divisor below.
void SdlInputTranslator::RefreshSize(Uint32 windowId) {
  SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) return;
  int width = 0;
  int height = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
  if (width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
  screenSize_ = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  // A 1280 by 720 window with a 2560 by 1440 drawable gives a ratio of (2, 2).
  pixelsPerPoint_ = {screenSize_.x / static_cast<float>(width), screenSize_.y / static_cast<float>(height)};
}

}  // namespace engine
