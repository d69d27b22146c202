/*
 * Checks how EchoText::Of makes arbitrary bytes printable: control bytes and malformed UTF-8
 * become visible escapes, valid text passes unchanged, and text beyond kMaxBytes is cut with its
 * full length appended.
 */
#include "engine/core/EchoText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EchoText, ControlBytesAndBrokenUtf8AreEscapedAndTheRestKept) {
  struct Case {
    std::string text;
    std::string echoed;
  };
  // The nul case passes its length, 8, because a string built from the bare literal would end at
  // the nul.
  const Case cases[] = {
      {"Garage", "Garage"},
      {"City\n[info] forged", "City\\n[info] forged"},
      {"a\rb\tc", "a\\rb\\tc"},
      {"\x1b[2J", "\\x1b[2J"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"\x7f", "\\x7f"},
      {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"},  // Persian text stays readable
      {"\xC2\x9B" "31m", "\\xc2\\x9b31m"},                                          // a C1 control
      {"\xff\xfe", "\\xff\\xfe"},
      {"\xC0\xAF", "\\xc0\\xaf"},      // overlong "/"
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"cut \xE2\x82", "cut \\xe2\\x82"},   // a sequence cut short
  };
  for (const Case& c : cases) EXPECT_EQ(EchoText::Of(c.text), c.echoed) << c.echoed;
}

TEST(EchoText, LongTextIsCutAndItsLengthSaid) {
  const std::string key(10 << 20, 'k');
  const std::string echoed = EchoText::Of(key);
  EXPECT_EQ(echoed, std::string(EchoText::kMaxBytes, 'k') + "... (10485760 bytes)");
  // Text of exactly kMaxBytes is not cut and gets no suffix, so the limit itself is still allowed.
  EXPECT_EQ(EchoText::Of(std::string(EchoText::kMaxBytes, 'k')), std::string(EchoText::kMaxBytes, 'k'));
}

}  // namespace
}  // namespace engine
