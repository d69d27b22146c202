/*
 * Converts between key codes, their names and mouse button numbers. A name is lower-cased once and
 * tried against the enum names, then the short-name table, then the patterns for digits, keypad
 * digits and mouse buttons. The patterns and the name table index by enum value, so the enum's
 * order and its unbroken runs of digits and buttons must be kept.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

// In enum order; checked at compile time by the array size.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter", "KeypadEquals",
    "UpArrow", "DownArrow", "RightArrow", "LeftArrow",
    "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "Escape", "Tab", "Backspace", "CapsLock",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Comma", "Period", "Slash", "Backslash", "Semicolon", "Quote", "BackQuote", "Minus", "Equals",
    "LeftBracket", "RightBracket",
    "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5", "Mouse6",
};

// Entries must be in lower case, because KeyCodeFromName compares them with lowered input. Note
// that "enter" is the keypad's key and "return" the main one. Numbered keys are left out, since
// the patterns in KeyCodeFromName cover them.
constexpr std::pair<std::string_view, KeyCode> kShortNames[] = {
    {"up", KeyCode::UpArrow}, {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
    {"insert", KeyCode::Insert}, {"delete", KeyCode::Delete},
    {"home", KeyCode::Home}, {"end", KeyCode::End},
    {"page up", KeyCode::PageUp}, {"page down", KeyCode::PageDown},
    {"space", KeyCode::Space}, {"return", KeyCode::Return}, {"enter", KeyCode::KeypadEnter},
    {"escape", KeyCode::Escape}, {"tab", KeyCode::Tab}, {"backspace", KeyCode::Backspace},
    {"caps lock", KeyCode::CapsLock},
    {"left shift", KeyCode::LeftShift}, {"right shift", KeyCode::RightShift},
    {"left ctrl", KeyCode::LeftControl}, {"right ctrl", KeyCode::RightControl},
    {"left alt", KeyCode::LeftAlt}, {"right alt", KeyCode::RightAlt},
    {",", KeyCode::Comma}, {".", KeyCode::Period}, {"/", KeyCode::Slash}, {"\\", KeyCode::Backslash},
    {";", KeyCode::Semicolon}, {"'", KeyCode::Quote}, {"`", KeyCode::BackQuote},
    {"-", KeyCode::Minus}, {"=", KeyCode::Equals}, {"[", KeyCode::LeftBracket}, {"]", KeyCode::RightBracket},
    {"[.]", KeyCode::KeypadPeriod}, {"[/]", KeyCode::KeypadDivide}, {"[*]", KeyCode::KeypadMultiply},
    {"[-]", KeyCode::KeypadMinus}, {"[+]", KeyCode::KeypadPlus}, {"[=]", KeyCode::KeypadEquals},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Valid only within a run of consecutive enumerators: Alpha0 plus 3 is Alpha3. The callers check
// the range first.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

}  // namespace

std::optional<KeyCode> MouseButtonKey(int button) {
  // Numbers past 6 would step beyond Mouse6 to Count or further, which are not keys.
  if (button < 0 || button > 6) return std::nullopt;
  return Offset(KeyCode::Mouse0, button);
}

bool IsMouseButton(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6; }

std::string_view KeyCodeName(KeyCode key) {
  const int index = static_cast<int>(key);
  // Values outside the table, Count among them, read as "None". The view points at a string
  // literal, so it stays valid for the whole run.
  return index >= 0 && index < kKeyCodeCount ? kNames[index] : std::string_view("None");
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  const std::string lower = Lower(name);
  // An empty name is turned away at once, so it can never match a table entry.
  if (lower.empty()) return std::nullopt;
  // Starts at 1 to skip None, so the text "none" finds no key. Letters and function keys such as
  // "w" and "f5" are already matched here.
  for (int i = 1; i < kKeyCodeCount; ++i) {
    if (Lower(kNames[i]) == lower) return static_cast<KeyCode>(i);
  }
  for (const auto& [shortName, key] : kShortNames) {
    if (shortName == lower) return key;
  }
  // "7" gives '7' - '0' = 7, hence Alpha7, the digit in the main row.
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return Offset(KeyCode::Alpha0, lower[0] - '0');
  // Brackets mark the keypad: "[4]" is Keypad4. The keypad's signs, such as "[+]", were found in
  // the table above.
  if (lower.size() == 3 && lower[0] == '[' && lower[2] == ']' && lower[1] >= '0' && lower[1] <= '9') {
    return Offset(KeyCode::Keypad0, lower[1] - '0');
  }
  // "mouse " takes six characters, so the digit sits at index 6. "mouse 2" gives Mouse2, while
  // "mouse 7" matches nothing because the buttons end at 6.
  if (lower.size() == 7 && lower.starts_with("mouse ") && lower[6] >= '0' && lower[6] <= '6') {
    return Offset(KeyCode::Mouse0, lower[6] - '0');
  }
  return std::nullopt;
}

}  // namespace engine
