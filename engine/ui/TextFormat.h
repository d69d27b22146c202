#pragma once
// Number formatting for UI texts: composite patterns such as "{0:00}:{1:00}"
// and fixed decimals ("F1").
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces each "{index}" or "{index:format}" with the argument. Formats: a run
// of '0' (zero-padded integer, rounded half to even), "F<n>"/"N<n>" (n
// decimals), "D<n>" (integer padded to n digits). "{{" and "}}" are literal
// braces. A missing argument or a malformed item is kept as written.
std::string FormatText(std::string_view pattern, const std::vector<double>& arguments);
std::string FormatFixed(double value, int decimals);

}  // namespace engine
