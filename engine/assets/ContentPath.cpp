/*
 * Checks a relative path one "/"-separated segment at a time and refuses the whole name at the
 * first bad one.
 */
#include "engine/assets/ContentPath.h"

namespace engine {

bool ContentPath::IsSafe(std::string_view relative) {
  if (relative.empty()) return false;
  size_t start = 0;
  // With <=, "Cars/" still yields its empty last segment and is refused.
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    const std::string_view segment = relative.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (const char c : segment) {
      if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace engine
