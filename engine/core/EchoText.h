#pragma once
// Outside text (a key, a file or scene name, a line of a script) as messages repeat it:
// control bytes and bytes that are not UTF-8 written as escapes, and cut after
// kMaxBytes, so that hostile input can neither flood the terminal, nor move its cursor,
// nor forge a log line of its own.
//   Log::Error("no scene named '" + EchoText::Of(name) + "'");
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class EchoText {
 public:
  static constexpr size_t kMaxBytes = 160;

  // "a\nb" -> "a\\nb"; a longer text ends in "... (10485760 bytes)".
  static std::string Of(std::string_view text);
  static std::string OfPath(const std::filesystem::path& path) { return Of(path.native()); }
};

}  // namespace engine
