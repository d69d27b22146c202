#pragma once
// The save-data cipher: MD5, two-key TripleDES in ECB mode with PKCS7 padding, and the
// text transform built from them (UTF-8 bytes -> TripleDES -> Base64). This obfuscates
// saves; it is not protection, since the pass phrase ships inside the program. One Cipher
// keeps keyed contexts between calls: use each from one thread at a time.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Cipher {
 public:
  // Every save depends on this value: changing it makes all earlier entries unreadable.
  static constexpr std::string_view kDefaultPassPhrase = "OpenRoad#Save$2026!";
  static_assert(kDefaultPassPhrase.size() == 19);

  using Md5Digest = std::array<uint8_t, 16>;

  // The TripleDES key is the MD5 digest of the pass phrase's bytes (K1 = first 8 bytes,
  // K2 = last 8, encrypt-decrypt-encrypt with K1, K2, K1).
  explicit Cipher(std::string_view passPhrase = kDefaultPassPhrase);
  ~Cipher();
  Cipher(Cipher&&) noexcept;
  Cipher& operator=(Cipher&&) noexcept;

  static Md5Digest Md5(std::span<const uint8_t> bytes);
  static Md5Digest Md5(std::string_view text);
  // 32 lowercase hexadecimal characters.
  static std::string Md5Hex(std::string_view text);

  // Output length is the input length rounded up to the next multiple of 8; an input that
  // is already a multiple of 8 gains a full block. Empty only if the crypto library
  // offers no TripleDES.
  std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain) const;
  // Fails on an empty or non-multiple-of-8 input and on bad padding.
  std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> encrypted) const;

  // Base64 of the encrypted UTF-8 bytes of `text`. Deterministic: equal texts give equal results.
  std::optional<std::string> Encipher(std::string_view text) const;
  // Fails on invalid Base64, a wrong cipher length, bad padding (which is what a wrong
  // pass phrase usually produces) and on bytes that are not valid UTF-8.
  std::optional<std::string> Decipher(std::string_view base64) const;

 private:
  struct Algorithm;
  std::unique_ptr<Algorithm> algorithm_;
  Md5Digest key_{};
};

}  // namespace engine
