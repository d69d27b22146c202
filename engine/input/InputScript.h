#pragma once
// Timed input read from a text file (the app's --input-script option), played back by
// real time since start. One event per line; blank lines and lines starting with '#'
// are skipped; times are seconds, never negative and never going backwards:
//
//   <seconds> key down|up <key>             0.50 key down W     2.0 key up left shift
//   <seconds> pointer down|move|up <x> <y>  the mouse's left button and position
//   <seconds> scroll <amount>               mouse wheel notches, positive away from the user
//   <seconds> touch down|move|up|cancel <finger> <x> <y>
//   <seconds> tilt <x> <y> <z>              device acceleration in g
//   <seconds> axis <name> <value>           3.0 axis Horizontal 1
//   <seconds> button down|up <name>         1.2 button down Jump
//
// Keys take any name KeyCodeFromName accepts. Positions are screen pixels, origin bottom
// left. Every pointer line first moves the mouse to its position, with the motion from the
// script's previous pointer position (none for the first). Axis and button lines drive the virtual axes and
// buttons of that name (registered by the player when missing); names may hold spaces.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputScriptError : public std::runtime_error {
 public:
  InputScriptError(const std::string& message, int line) : std::runtime_error(message), line_(line) {}
  int Line() const { return line_; }  // 1-based; 0 when the file could not be read

 private:
  int line_;
};

class InputScript {
 public:
  struct Entry {
    double time = 0;  // seconds since start
    InputEvent event;
    int line = 0;
  };

  // Throws InputScriptError naming the line ("line 3: unknown key 'Wx'").
  static InputScript Parse(std::string_view text);
  static constexpr size_t kMaxBytes = 16u << 20;

  // As Parse, with the file's path in the message. Only a regular file of at most
  // kMaxBytes is read.
  static InputScript Load(const std::filesystem::path& path);

  const std::vector<Entry>& Entries() const { return entries_; }
  // The events due at `now` that were not handed out yet, in file order.
  std::vector<InputEvent> TakeDue(double now);
  bool Finished() const { return next_ == entries_.size(); }

 private:
  std::vector<Entry> entries_;
  std::size_t next_ = 0;
};

}  // namespace engine
