#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

#include <numeric>

namespace engine {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

struct KnownVector {
  std::string_view plain;
  std::string_view encoded;
};

// RFC 4648, section 10.
const KnownVector kKnown[] = {
    {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesKnownVectors) {
  for (const auto& [plain, encoded] : kKnown) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
    const auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, Bytes(plain));
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::vector<uint8_t> all(256);
  std::iota(all.begin(), all.end(), 0);
  for (size_t length : {254u, 255u, 256u}) {
    const std::vector<uint8_t> bytes(all.begin(), all.begin() + length);
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
  }
}

TEST(Base64, RejectsInvalidText) {
  const std::string_view invalid[] = {
      "Zg=",       // length not a multiple of 4
      "Zg",        // padding missing
      "Z===",      // too much padding
      "====",      // padding only
      "Zg==Zg==",  // padding inside the text
      "Zm=v",      // padding before data
      "Zh==",      // unused bits set: "Zg==" is the one encoding of "f"
      "Zm9=",      // unused bits set in a one-pad group
      "Zm9v\n",    // line break
      "Zm 9v",     // space
      "Zm9v-_==",  // URL-safe alphabet
      "Zm9\xC3\xA9",  // non-ASCII
      std::string_view("Zm\0v", 4),
  };
  for (const auto text : invalid) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_FALSE(Base64::Decode(text).has_value());
  }
}

}  // namespace
}  // namespace engine
