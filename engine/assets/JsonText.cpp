#include "engine/assets/JsonText.h"

namespace engine {
namespace {

// Per value: the node itself and its slot in the parent array; per object member also
// the tree node and the key's string. Text in strings is kept about once.
constexpr uint64_t kValueBytes = 48;
constexpr uint64_t kMemberBytes = 80;

struct Shape {
  bool tooDeep = false;
  size_t at = 0;  // where it nests too deep
  uint64_t parsedBytes = 0;
};

// One pass over the text outside the parser: bracket depth and the estimated parsed size.
// The parser reports every other fault itself.
Shape Measure(std::string_view text, int limit) {
  Shape shape;
  int depth = 0;
  bool inString = false;
  uint64_t values = 1, members = 0, stringBytes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      ++stringBytes;
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++values;
      if (++depth > limit) {
        shape.tooDeep = true;
        shape.at = i;
        return shape;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == ',') {
      ++values;
    } else if (c == ':') {
      ++members;
    }
  }
  shape.parsedBytes = values * kValueBytes + members * kMemberBytes + stringBytes;
  return shape;
}

std::string Mib(uint64_t bytes) { return std::to_string((bytes + (1u << 19)) >> 20) + " MiB"; }

}  // namespace

bool JsonText::Parse(std::string_view text, nlohmann::json& out, std::string& error, const Admit& admit) {
  const Shape shape = Measure(text, kMaxDepth);
  if (shape.tooDeep) {
    error = "malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " at byte " + std::to_string(shape.at + 1);
    return false;
  }
  if (shape.parsedBytes > kMaxParsedBytes) {
    error = "too large: it would take about " + Mib(shape.parsedBytes) + " once parsed, more than the " +
            Mib(kMaxParsedBytes) + " a data file may";
    return false;
  }
  std::string refusal;
  if (admit && !admit(shape.parsedBytes, refusal)) {
    error = "too large: " + refusal;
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
