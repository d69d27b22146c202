#pragma once
// Physical keys and mouse buttons, independent of the window library. Mouse buttons are
// key codes too, so a binding or a held-key query treats both alike.
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  Insert, Delete, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Return, Escape, Tab, Backspace, CapsLock,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Comma, Period, Slash, Backslash, Semicolon, Quote, BackQuote, Minus, Equals, LeftBracket, RightBracket,
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
  Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// Mouse0 is the left button, Mouse1 the right, Mouse2 the middle.
std::optional<KeyCode> MouseButtonKey(int button);
bool IsMouseButton(KeyCode key);

// The enum's own name ("LeftShift", "Alpha1", "Mouse0").
std::string_view KeyCodeName(KeyCode key);

// Accepts the enum's name in any letter case, or the short lower-case key names
// ("w", "1", "space", "left shift", "page up", "up", "[4]", "f5", "mouse 0").
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
