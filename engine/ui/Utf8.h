#pragma once
// UTF-8 <-> UTF-32 for UI text. Malformed bytes become U+FFFD so that bad
// data shows as a visible box instead of being dropped silently.
#include <string>
#include <string_view>

namespace engine {

std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);

}  // namespace engine
