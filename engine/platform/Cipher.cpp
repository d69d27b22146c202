/*
 * Encrypts and decrypts byte blocks with TripleDES through OpenSSL, and wraps that in a text form
 * that goes through Base64. The key is the MD5 digest of the pass phrase, computed once at
 * construction. Encrypt and Decrypt each ask Algorithm for their own context, which is built on
 * the first call and reset on later ones. Failures come back as an empty optional and do not
 * throw.
 */
#include "engine/platform/Cipher.h"

#include <openssl/evp.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Base64.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 8;
// OpenSSL takes lengths as int.
constexpr size_t kMaxLength = std::numeric_limits<int>::max() - 2 * kBlockSize;


// Views the same memory without copying, so the result must not outlive the text.
std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Accepts shortest-form UTF-8 without surrogates, as every conforming encoder writes it.
bool IsValidUtf8(std::span<const uint8_t> bytes) {
  // Each pass takes one code point: the lead byte fixes the length and the smallest value allowed
  // for that length, and the following bytes add six bits each. E2 82 AC gives 0x2, then 0x82,
  // then 0x20AC, which is above the minimum of 0x800.
  size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t lead = bytes[i];
    size_t length = 0;
    uint32_t min = 0;
    uint32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, min = 0x80, point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, min = 0x800, point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, min = 0x10000, point = lead & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the input fails here, before the loop below would read past
    // it.
    if (bytes.size() - i < length) return false;
    for (size_t j = 1; j < length; ++j) {
      if ((bytes[i + j] & 0xC0) != 0x80) return false;
      point = (point << 6) | (bytes[i + j] & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

// The cipher and one keyed context per direction, made on first use: setting up the key
// schedule costs as much as enciphering a short text, and every save-data read needs both.
struct Cipher::Algorithm {
  EVP_CIPHER* tripleDes = nullptr;
  EVP_CIPHER_CTX* encrypting = nullptr;
  EVP_CIPHER_CTX* decrypting = nullptr;
  Algorithm() : tripleDes(EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr)) {}
  ~Algorithm() {
    EVP_CIPHER_CTX_free(encrypting);
    EVP_CIPHER_CTX_free(decrypting);
    EVP_CIPHER_free(tripleDes);
  }
  Algorithm(const Algorithm&) = delete;
  Algorithm& operator=(const Algorithm&) = delete;

  // A context ready for a new message: keyed once, then only reset.
  EVP_CIPHER_CTX* Ready(EVP_CIPHER_CTX*& context, const Md5Digest& key, bool encrypt) const {
    if (tripleDes == nullptr) return nullptr;
    if (context != nullptr) {
      // Null cipher and key keep those already set and only start a new message. This also clears
      // whatever a failed earlier call left half done.
      if (EVP_CipherInit_ex2(context, nullptr, nullptr, nullptr, encrypt ? 1 : 0, nullptr) == 1) return context;
      EVP_CIPHER_CTX_free(context);
      context = nullptr;
    }
    context = EVP_CIPHER_CTX_new();
    // DES-EDE takes a 16-byte key, which is exactly the size of the digest.
    if (context == nullptr || EVP_CipherInit_ex2(context, tripleDes, key.data(), nullptr, encrypt ? 1 : 0, nullptr) != 1) {
      // Freeing null does nothing, so both failures can share this path. `context` refers to the
      // member itself, so clearing it makes the next call build a new one.
      EVP_CIPHER_CTX_free(context);
      context = nullptr;
    }
    return context;
  }
};

// Construction succeeds even without the algorithm. The error is logged once here, and each later
// Encrypt or Decrypt returns none because Ready gives null.
Cipher::Cipher(std::string_view passPhrase) : algorithm_(std::make_unique<Algorithm>()), key_(Md5(passPhrase)) {
  if (algorithm_->tripleDes == nullptr) Log::Error("Cipher: the crypto library offers no TripleDES (DES-EDE-ECB)");
}

// Defined here, where Algorithm is complete, because unique_ptr needs the full type to delete it.
Cipher::~Cipher() = default;

// A moved-from Cipher holds a null algorithm_, which Encrypt and Decrypt check before using it.
Cipher::Cipher(Cipher&&) noexcept = default;
Cipher& Cipher::operator=(Cipher&&) noexcept = default;

Cipher::Md5Digest Cipher::Md5(std::span<const uint8_t> bytes) {
  Md5Digest digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
  return digest;
}

Cipher::Md5Digest Cipher::Md5(std::string_view text) { return Md5(BytesOf(text)); }

std::string Cipher::Md5Hex(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(32);
  // Writes the high half of each byte first, so 0x0A becomes "0a".
  for (const uint8_t byte : Md5(text)) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

std::optional<std::vector<uint8_t>> Cipher::Encrypt(std::span<const uint8_t> plain) const {
  if (!algorithm_ || plain.size() > kMaxLength) return std::nullopt;
  // The method is const, but the context behind the pointer changes with each call.
  EVP_CIPHER_CTX* context = algorithm_->Ready(algorithm_->encrypting, key_, true);
  if (context == nullptr) return std::nullopt;
  // Padding adds 1 to 8 bytes, so 5 bytes need 8, 8 need 16 and empty input still gives one block.
  std::vector<uint8_t> out(plain.size() / kBlockSize * kBlockSize + kBlockSize);
  int written = 0;
  int finalWritten = 0;
  if (EVP_EncryptUpdate(context, out.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context, out.data() + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + finalWritten));
  return out;
}

std::optional<std::vector<uint8_t>> Cipher::Decrypt(std::span<const uint8_t> encrypted) const {
  if (!algorithm_ || encrypted.size() > kMaxLength) return std::nullopt;
  // Padding makes even an empty text one block long, so empty input cannot have come from Encrypt.
  if (encrypted.empty() || encrypted.size() % kBlockSize != 0) return std::nullopt;
  EVP_CIPHER_CTX* context = algorithm_->Ready(algorithm_->decrypting, key_, false);
  if (context == nullptr) return std::nullopt;
  // OpenSSL holds the last block back until Final, which checks every padding byte.
  std::vector<uint8_t> out(encrypted.size() + kBlockSize);
  int written = 0;
  int finalWritten = 0;
  if (EVP_DecryptUpdate(context, out.data(), &written, encrypted.data(), static_cast<int>(encrypted.size())) != 1 ||
      EVP_DecryptFinal_ex(context, out.data() + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  // Drops the padding and the spare room. For a 5-byte text in one block, Update writes 0 bytes
  // and Final writes 5.
  out.resize(static_cast<size_t>(written + finalWritten));
  return out;
}

// The text should be valid UTF-8: it is not checked here, but Decipher refuses anything else. Five
// bytes become one 8-byte block and then 12 Base64 characters.
std::optional<std::string> Cipher::Encipher(std::string_view text) const {
  const auto encrypted = Encrypt(BytesOf(text));
  if (!encrypted) return std::nullopt;
  return Base64::Encode(*encrypted);
}

std::optional<std::string> Cipher::Decipher(std::string_view base64) const {
  const auto encrypted = Base64::Decode(base64);
  if (!encrypted) return std::nullopt;
  const auto plain = Decrypt(*encrypted);
  // The padding can look right by chance under a different pass phrase, so the UTF-8 check filters
  // the result further.
  if (!plain || !IsValidUtf8(*plain)) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

}  // namespace engine
