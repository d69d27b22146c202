#pragma once
// Parsing of data-file text. Nesting is limited so that a hostile file cannot exhaust
// the stack of the readers that walk the result, and what the parsed tree would take is
// estimated before it is built: parsed JSON takes about ten times its text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonText {
 public:
  static constexpr int kMaxDepth = 512;
  // The most one parsed document may take.
  static constexpr uint64_t kMaxParsedBytes = 256ull << 20;
  // Asked with the estimated parsed size before parsing; false with a reason refuses.
  using Admit = std::function<bool(uint64_t parsedBytes, std::string& refusal)>;

  // False with `error` ("malformed JSON: parse error at line 1, column 5: ...") when the text is not one JSON value.
  static bool Parse(std::string_view text, nlohmann::json& out, std::string& error, const Admit& admit = {});
};

}  // namespace engine
