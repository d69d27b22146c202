/*
 * Converts between raw bytes and Base64 text through one alphabet and its reverse table, which is
 * built at compile time. Both directions work on a 24-bit group: three bytes on one side, four
 * 6-bit characters on the other. Only the last group may be short, and both directions treat it
 * specially.
 */
#include "engine/platform/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

// Inverts kAlphabet so that Decode can look a character up by its byte value. Bytes outside the
// alphabet keep kInvalid, which cannot clash with a real value because those stop at 63. '=' is
// among the invalid ones.
constexpr std::array<uint8_t, 256> MakeReverse() {
  std::array<uint8_t, 256> table{};
  table.fill(kInvalid);
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
  return table;
}
constexpr std::array<uint8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += kAlphabet[(group >> 6) & 63];
    out += kAlphabet[group & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes are left and the missing low bytes count as zero. The single byte "A"
    // (0x41) gives the group 0x410000, whose top two sextets are both 16, hence "QQ==".
    const uint32_t group = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // The length is a nonzero multiple of 4 here, so size() - 2 stays in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const size_t dataChars = last ? 4 - padding : 4;
    uint32_t group = 0;
    for (size_t j = 0; j < 4; ++j) {
      uint8_t value = 0;
      if (j < dataChars) {
        // Padding is skipped only at the end of the last group. A '=' anywhere else is looked up
        // as data and fails, as in "Q===" or "QQ==QQ==".
        value = kReverse[static_cast<uint8_t>(text[i + j])];
        if (value == kInvalid) return std::nullopt;
      }
      group = (group << 6) | value;
    }
    out.push_back(static_cast<uint8_t>(group >> 16));
    if (dataChars > 2) out.push_back(static_cast<uint8_t>(group >> 8));
    if (dataChars > 3) out.push_back(static_cast<uint8_t>(group));
    // Bits below the last data character must be zero: "QR==" and "QQ==" would
    // otherwise both decode to "A".
    if (last && padding == 2 && (group & 0xFFFF) != 0) return std::nullopt;
    // Three characters carry 18 bits for 16 bits of output. "TWE=" gives 0x4D6100 and passes as
    // "Ma", while "TWF=" gives 0x4D6140 and is refused.
    if (last && padding == 1 && (group & 0xFF) != 0) return std::nullopt;
  }
  return out;
}

}  // namespace engine
