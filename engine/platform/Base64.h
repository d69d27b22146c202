#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  // Strict: the length must be a multiple of 4, padding only at the end, no whitespace,
  // and the unused bits of the last character zero, so every text has one decoding.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
