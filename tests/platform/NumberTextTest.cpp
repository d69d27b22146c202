/*
 * Checks the conversions between numbers and text in both directions. Floats must come back with
 * the same bits, and texts that are not entirely one finite number in range must give no value.
 * The process locale must have no influence on either direction.
 */
#include "engine/platform/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(NumberText, FloatsRoundTripBitForBit) {
  using Limits = std::numeric_limits<float>;
  const float values[] = {0.0f,        -0.0f,       0.1f,           1.0f / 3.0f,   -2.5f,         500.0f,
                          123456789.f, Limits::min(), Limits::denorm_min(), Limits::max(), -Limits::max()};
  for (const float value : values) {
    SCOPED_TRACE(value);
    const auto back = NumberText::ToFloat(NumberText::FromFloat(value));
    ASSERT_TRUE(back.has_value());
    // Compares bits because 0.0f == -0.0f is true and would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(value));
  }
}

// A saved "nan" or "inf" would pass std::clamp untouched and reach volumes and prices.
TEST(NumberText, RefusesNumbersThatAreNotFinite) {
  using Limits = std::numeric_limits<float>;
  for (const float value : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
    // Whatever text FromFloat makes of such a value, ToFloat must not read it back.
    EXPECT_FALSE(NumberText::ToFloat(NumberText::FromFloat(value)).has_value()) << value;
  }
  for (const std::string_view text : {"nan", "NaN", "-nan", "inf", "-inf", "INF", "infinity", "nan(123)"}) {
    EXPECT_FALSE(NumberText::ToFloat(text).has_value()) << text;
  }
}

TEST(NumberText, WritesShortPlainTexts) {
  EXPECT_EQ(NumberText::FromFloat(0.5f), "0.5");
  EXPECT_EQ(NumberText::FromFloat(2.0f), "2");
  EXPECT_EQ(NumberText::FromFloat(0.1f), "0.1");
  EXPECT_EQ(NumberText::FromInt(15000), "15000");
  EXPECT_EQ(NumberText::FromInt(-15), "-15");
  EXPECT_EQ(NumberText::FromInt(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(NumberText, IgnoresTheProcessLocale) {
  // C.UTF-8 is the one other locale every Debian system has; a comma-decimal locale
  // is used when installed.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"de_DE.UTF-8", "fa_IR.UTF-8", "C.UTF-8"}) {
    // A null result means the locale is not installed and nothing was changed, so it is skipped.
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(NumberText::FromFloat(1.5f), "1.5");
    EXPECT_EQ(NumberText::ToFloat("1.5"), 1.5f);
    // Refused even where the locale writes decimals with a comma.
    EXPECT_FALSE(NumberText::ToFloat("1,5").has_value());
  }
  // The locale belongs to the whole process, so later tests would inherit it. The old name was
  // copied into a string because setlocale may reuse the buffer it returns.
  std::setlocale(LC_ALL, previous.c_str());
}

TEST(NumberText, RejectsTextsThatAreNotWholeNumbers) {
  // 2147483648 is one above the largest int and -2147483649 one below the smallest; both must fail
  // and not wrap. "12abc" shows that a number at the start is not enough.
  for (const std::string_view text : {"", " 1", "1 ", "+1", "1.5", "1e3", "2147483648", "-2147483649", "abc", "0x10",
                                      "12abc"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(NumberText::ToInt(text).has_value());
  }
  // "1e99999" is well formed but too large for a float, and must give no value instead of
  // infinity.
  for (const std::string_view text : {"", " 1", "1 ", "1,5", "abc", "1e99999", "--1", "1.5f"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(NumberText::ToFloat(text).has_value());
  }
  EXPECT_EQ(NumberText::ToInt("-42"), -42);
  EXPECT_EQ(NumberText::ToFloat("1e3"), 1000.0f);
}

}  // namespace
}  // namespace engine
