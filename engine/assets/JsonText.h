#pragma once
// Parsing of data-file text. Nesting is limited so that a hostile file cannot exhaust
// the stack of the readers that walk the result.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonText {
 public:
  static constexpr int kMaxDepth = 512;

  // False with `error` ("malformed JSON: parse error at line 1, column 5: ...") when the text is not one JSON value.
  static bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
};

}  // namespace engine
