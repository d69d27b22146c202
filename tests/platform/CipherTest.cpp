/*
 * Compares the cipher with fixed digests and stored entries, then checks block lengths, round
 * trips and failures. Encipher and Decipher work on text, with Base64 around the encrypted bytes,
 * while Encrypt and Decrypt take raw bytes. The tests use the raw pair to build input that the
 * text pair has to refuse. The fixed entries define the stored format: if they stop matching,
 * entries written earlier can no longer be read.
 */
#include "engine/platform/Cipher.h"

#include <gtest/gtest.h>

#include "engine/platform/Base64.h"

namespace engine {
namespace {

TEST(Cipher, Md5OfKnownTexts) {
  const std::pair<std::string_view, std::string_view> known[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (const auto& [text, hex] : known) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Cipher::Md5Hex(text), hex);
  }
}

// Computed independently with the openssl command line:
//   K=$(printf '%s' "$PASS" | openssl md5 -r | cut -c1-32)
//   printf '%s' "$TEXT" | openssl enc -des-ede-ecb -K $K | openssl base64 -A
struct FixedVector {
  std::string_view plain;
  // Base64 of the cipher text, padding included: nine bytes of text fill two blocks, 16 bytes, and
  // so 24 characters.
  std::string_view stored;
};
// ECB encrypts each block on its own. That is why both 8-byte texts end in the same characters:
// their second block is the same padding.
const FixedVector kDefaultPassPhraseVectors[] = {
    {"FirstInit", "+Rp7beIDo1pqglKsM8me+Q=="},
    {"Bank", "Yz+giK3vRM4="},
    {"15000", "0p6Djeg5Sw8="},
    {"True", "5y3dJSLXWKU="},
    {"CAR_0_Ring2", "Avoo9RhBu74hMdO87BFbpg=="},
    {"12345678", "bSW/hrCge4MhcxzMyCk0Cg=="},        // a full block gains a padding block
    {"", "IXMczMgpNAo="},                            // the padding block alone
    {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "Gn4f3CnZ3gQhcxzMyCk0Cg=="},  // Persian "salam" in UTF-8
};

TEST(Cipher, DefaultPassPhraseMatchesOpensslCommandLine) {
  // Checked first because the key is made from this digest; if it differs, every entry below fails
  // too.
  EXPECT_EQ(Cipher::Md5Hex(Cipher::kDefaultPassPhrase), "094c507b25efe42443f7bd1a09ae32ea");
  const Cipher cipher;
  for (const auto& [plain, stored] : kDefaultPassPhraseVectors) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(cipher.Encipher(plain), stored);
    EXPECT_EQ(cipher.Decipher(stored), plain);
  }
}

TEST(Cipher, OtherPassPhraseGivesOtherEntries) {
  const Cipher other("abcdefghijklmnopqrs");
  EXPECT_EQ(other.Encipher("FirstInit"), "7AlumJexOPZKBZWyE9SL2w==");
  // An entry made with another pass phrase reads as a failure, never as some other text.
  EXPECT_FALSE(Cipher().Decipher("7AlumJexOPZKBZWyE9SL2w==").has_value());
}

TEST(Cipher, EncryptedLengthRoundsUpToNextBlock) {
  const Cipher cipher;
  // Runs past both block borders, 8 and 16.
  for (size_t length = 0; length <= 17; ++length) {
    SCOPED_TRACE(length);
    const std::vector<uint8_t> plain(length, 'x');
    const auto encrypted = cipher.Encrypt(plain);
    ASSERT_TRUE(encrypted.has_value());
    // Padding is added even to full blocks: 7 bytes give 8, 8 give 16 and 17 give 24.
    EXPECT_EQ(encrypted->size(), (length / 8 + 1) * 8);
    EXPECT_EQ(cipher.Decrypt(*encrypted), plain);
  }
}

TEST(Cipher, RoundTripsTexts) {
  // Two separate objects show that nothing but the pass phrase affects the result, so one can read
  // what the other wrote.
  const Cipher a;
  const Cipher b;
  const std::string texts[] = {"0", "-2147483648", "3.4028235e+38", "null", std::string(1000, 'q'),
                               std::string("nul\0inside", 10), "\xF0\x9F\x9A\x97 car"};
  for (const auto& text : texts) {
    const auto stored = a.Encipher(text);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(b.Encipher(text), stored) << "the transform must be deterministic";
    EXPECT_EQ(b.Decipher(*stored), text);
  }
}

TEST(Cipher, DecipherFailuresAreResultsNotCrashes) {
  const Cipher cipher;
  // Encrypt accepts any bytes, and 0xFF never occurs in UTF-8, so only the last check of Decipher
  // can refuse this entry.
  const auto invalidUtf8 = cipher.Encrypt(std::vector<uint8_t>{0xFF, 0xFE});
  ASSERT_TRUE(invalidUtf8.has_value());
  auto firstBlockOnly = *Base64::Decode("+Rp7beIDo1pqglKsM8me+Q==");
  // Eight bytes are still a whole block, but the padding was in the second one. The text now ends
  // in a letter, which is no valid padding.
  firstBlockOnly.resize(8);
  // The cases fail at different stages: Base64, block length, padding and finally UTF-8. Empty
  // text is valid Base64 but lacks the padding block that even an empty entry has.
  const std::pair<std::string_view, std::string> cases[] = {
      {"empty text", ""},
      {"not Base64", "!!!!"},
      {"Base64 of a wrong length", "Zg="},
      {"cipher text not a multiple of 8 bytes", Base64::Encode(std::vector<uint8_t>(7, 1))},
      {"cipher text of 12 bytes", Base64::Encode(std::vector<uint8_t>(12, 1))},
      {"bad padding", "AAAAAAAAAAA="},
      {"valid padding, bytes not UTF-8", Base64::Encode(*invalidUtf8)},
      {"entry cut to its first block", Base64::Encode(firstBlockOnly)},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(cipher.Decipher(text).has_value());
  }
}

TEST(Cipher, MovedFromCipherFailsInsteadOfCrashing) {
  Cipher source;
  const Cipher moved = std::move(source);
  EXPECT_TRUE(moved.Encipher("x").has_value());
  EXPECT_FALSE(source.Encipher("x").has_value());  // NOLINT(bugprone-use-after-move): checked on purpose
  // This entry is the stored form of empty text under the default pass phrase, so the failure
  // comes from the moved-from state and not from the entry.
  EXPECT_FALSE(source.Decipher("IXMczMgpNAo=").has_value());
}

}  // namespace
}  // namespace engine
