/*
 * Turns script text into a time-ordered list of input events and hands them out as their time
 * comes. Load reads a bounded file and passes its text to Parse, which cuts it into lines, checks
 * each time and lets a LineParser build the line's events. The last pointer position is the one
 * thing carried between lines, so motion can be worked out. The first bad line throws and no
 * partial script is returned. TakeDue then walks the entries once, relying on the order Parse
 * enforced.
 */
#include "engine/input/InputScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/EchoText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The tokens are views into the line, so the text must outlive them. A carriage return counts as
// whitespace, so files with CRLF line ends parse the same.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

// The whole token must be a number: "1.5x" stops early at the x and is refused. from_chars also
// reads "inf" and "nan", which the finite check turns away, since a NaN time would pass every
// order comparison in Parse.
std::optional<double> Number(std::string_view token) {
  double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Joins the tokens in [from, to) with single spaces, so a name typed with several spaces between
// its words still matches.
std::string Join(const std::vector<std::string_view>& tokens, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    if (!out.empty()) out += ' ';
    out += tokens[i];
  }
  return out;
}

class LineParser {
 public:
  // The pointer is held by reference to a local of InputScript::Parse, so a position set by one
  // line is seen by the parser of the next.
  LineParser(std::vector<std::string_view> tokens, int line, std::optional<Vec2>& pointer)
      : tokens_(std::move(tokens)), line_(line), pointer_(pointer) {}

  // Needs at least two tokens, which InputScript::Parse checks before it builds the parser. Fail
  // never returns, so no value is needed after it.
  std::vector<InputEvent> Parse() {
    const std::string_view kind = tokens_[1];
    if (kind == "key") return {KeyLine()};
    if (kind == "pointer") return PointerLine();
    if (kind == "scroll") return {ScrollLine()};
    if (kind == "touch") return {TouchLine()};
    if (kind == "tilt") return {TiltLine()};
    if (kind == "axis") return {AxisLine()};
    if (kind == "button") return {ButtonLine()};
    Fail(Str("unknown event '", EchoText::Of(kind), "' (expected key, pointer, scroll, touch, tilt, axis or button)"));
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw InputScriptError(Str("line ", line_, ": ", what), line_); }

  void NeedCount(std::size_t count, std::string_view form) const {
    if (tokens_.size() != count) Fail(Str("expected '<seconds> ", form, "'"));
  }

  // Asks for a minimum of four tokens, not an exact count, because the name that follows may be
  // several words.
  bool DownOrUp(std::string_view form) const {
    if (tokens_.size() < 4) Fail(Str("expected '<seconds> ", form, "'"));
    if (tokens_[2] == "down") return true;
    if (tokens_[2] == "up") return false;
    Fail(Str("expected down or up, not '", EchoText::Of(tokens_[2]), "'"));
  }

  float Value(std::size_t index) const {
    const std::optional<double> value = Number(tokens_[index]);
    if (!value) Fail(Str("'", EchoText::Of(tokens_[index]), "' is not a number"));
    return static_cast<float>(*value);
  }

  // Braces evaluate left to right, so when both coordinates are bad the error names x.
  Vec2 Position(std::size_t index) const { return {Value(index), Value(index + 1)}; }

  InputEvent KeyLine() const {
    const bool down = DownOrUp("key down|up <key>");
    // For "2.0 key up left shift" tokens 3 and 4 are joined to "left shift" before the lookup.
    const std::string name = Join(tokens_, 3, tokens_.size());
    const std::optional<KeyCode> key = KeyCodeFromName(name);
    if (!key) Fail(Str("unknown key '", EchoText::Of(name), "'"));
    return InputEvent::Key(*key, down);
  }

  // The pointer goes to the position first, so a press lands where the line says.
  std::vector<InputEvent> PointerLine() {
    NeedCount(5, "pointer down|move|up <x> <y>");
    const std::string_view action = tokens_[2];
    if (action != "down" && action != "move" && action != "up") Fail(Str("expected down, move or up, not '", EchoText::Of(action), "'"));
    const Vec2 position = Position(3);
    // After a line at 100 50, one at 130 40 gives the motion (30, -10). It must be computed before
    // pointer_ is overwritten on the next line.
    const Vec2 motion = pointer_ ? position - *pointer_ : Vec2(0.f);
    pointer_ = position;
    std::vector<InputEvent> events{InputEvent::MouseMove(position, motion)};
    if (action != "move") events.push_back(InputEvent::Key(KeyCode::Mouse0, action == "down"));
    return events;
  }

  InputEvent ScrollLine() const {
    NeedCount(3, "scroll <amount>");
    return InputEvent::MouseWheel({0.f, Value(2)});
  }

  InputEvent TouchLine() const {
    const std::string_view form = "touch down|move|up|cancel <finger> <x> <y>";
    NeedCount(6, form);
    const std::string_view action = tokens_[2];
    InputEventType type = InputEventType::TouchDown;
    if (action == "down") {
      type = InputEventType::TouchDown;
    } else if (action == "move") {
      type = InputEventType::TouchMove;
    } else if (action == "up") {
      type = InputEventType::TouchUp;
    } else if (action == "cancel") {
      type = InputEventType::TouchCancel;
    } else {
      Fail(Str("expected down, move, up or cancel, not '", EchoText::Of(action), "'"));
    }
    const float finger = Value(3);
    // The range is checked before the cast to an integer. Refusing negatives also keeps a script
    // from using -1, the finger InputState gives the mouse.
    if (finger != std::floor(finger) || finger < 0 || finger > 1e9f) Fail(Str("finger '", EchoText::Of(tokens_[3]), "' is not a whole number"));
    return InputEvent::Touch(type, static_cast<std::int64_t>(finger), Position(4));
  }

  InputEvent TiltLine() const {
    NeedCount(5, "tilt <x> <y> <z>");
    return InputEvent::Tilt({Value(2), Value(3), Value(4)});
  }

  InputEvent AxisLine() const {
    if (tokens_.size() < 4) Fail("expected '<seconds> axis <name> <value>'");
    // The last token is the value and all between it and "axis" is the name: "1 axis Look X 0.5"
    // sets "Look X" to 0.5.
    return InputEvent::VirtualAxis(Join(tokens_, 2, tokens_.size() - 1), Value(tokens_.size() - 1));
  }

  InputEvent ButtonLine() const {
    const bool down = DownOrUp("button down|up <name>");
    return InputEvent::VirtualButton(Join(tokens_, 3, tokens_.size()), down);
  }

  std::vector<std::string_view> tokens_;
  int line_;
  std::optional<Vec2>& pointer_;
};

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
  InputScript script;
  std::optional<Vec2> pointer;
  double previousTime = 0;
  int lineNumber = 0;
  std::size_t start = 0;
  // The <= lets the text after the last newline, even when empty, count as a line. That pass sets
  // start to size + 1, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    std::vector<std::string_view> tokens = Split(line);
    // Skipped lines have already been counted, so errors show the line an editor shows. A '#'
    // starts a comment only as the first thing on the line, though it may be indented.
    if (tokens.empty() || tokens[0].starts_with('#')) continue;
    const std::optional<double> time = Number(tokens[0]);
    if (!time) throw InputScriptError(Str("line ", lineNumber, ": '", EchoText::Of(tokens[0]), "' is not a time in seconds"), lineNumber);
    if (*time < 0) throw InputScriptError(Str("line ", lineNumber, ": time ", *time, " is negative"), lineNumber);
    // Equal times are allowed and keep file order. TakeDue stops at the first entry that is not
    // due, so it depends on times never falling.
    if (*time < previousTime) {
      throw InputScriptError(Str("line ", lineNumber, ": time ", *time, " is earlier than the line before (", previousTime, ")"),
                             lineNumber);
    }
    if (tokens.size() < 2) throw InputScriptError(Str("line ", lineNumber, ": no event after the time"), lineNumber);
    previousTime = *time;
    for (InputEvent& event : LineParser(std::move(tokens), lineNumber, pointer).Parse()) {
      script.entries_.push_back({*time, std::move(event), lineNumber});
    }
  }
  return script;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
  const std::string name = EchoText::OfPath(path);
  // A device or a pipe (/dev/zero, a FIFO) would be read for ever or wait for ever.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    throw InputScriptError(Str("input script ", name, ": ", error ? error.message() : "not a regular file"), 0);
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw InputScriptError(Str("input script ", name, ": cannot be read"), 0);
  // One byte more than the limit is requested: a file of exactly 16777216 bytes fits, while a
  // larger one fills the extra byte and is refused below without being read to its end.
  std::string text(kMaxBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the end and fail flags, which is the normal case, so only
  // bad() counts as an error. gcount() then gives the real length.
  if (file.bad()) throw InputScriptError(Str("input script ", name, ": cannot be read"), 0);
  text.resize(static_cast<size_t>(file.gcount()));
  if (text.size() > kMaxBytes) {
    throw InputScriptError(Str("input script ", name, ": larger than ", kMaxBytes >> 20, " MiB"), 0);
  }
  try {
    return Parse(text);
  } catch (const InputScriptError& parseError) {
    // Puts the path in front of the message and keeps the line number, so callers of Line() get
    // the same answer as from Parse.
    throw InputScriptError(Str("input script ", name, " ", parseError.what()), parseError.Line());
  }
}

std::vector<InputEvent> InputScript::TakeDue(double now) {
  std::vector<InputEvent> due;
  while (next_ < entries_.size() && entries_[next_].time <= now) due.push_back(entries_[next_++].event);
  return due;
}

}  // namespace engine
