#include "engine/assets/JsonText.h"

namespace engine {
namespace {

// Depth of brackets outside strings; the parser reports every other fault itself.
bool WithinDepth(std::string_view text, int limit, size_t& at) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) {
        at = i;
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

bool JsonText::Parse(std::string_view text, nlohmann::json& out, std::string& error) {
  size_t at = 0;
  if (!WithinDepth(text, kMaxDepth, at)) {
    error = "malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " at byte " + std::to_string(at + 1);
    return false;
  }
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    // Syntax faults and numbers beyond a double both land here; what() reads
    // "[json.exception.parse_error.101] parse error at line 1, column 5: ...".
    const std::string what = e.what();
    const size_t tag = what.find("] ");
    error = "malformed JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2));
    return false;
  }
  return true;
}

}  // namespace engine
