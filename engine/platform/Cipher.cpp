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

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Accepts shortest-form UTF-8 without surrogates, as every conforming encoder writes it.
bool IsValidUtf8(std::span<const uint8_t> bytes) {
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
    if (bytes.size() - i < length) return false;
    for (size_t j = 1; j < length; ++j) {
      if ((bytes[i + j] & 0xC0) != 0x80) return false;
      point = (point << 6) | (bytes[i + j] & 0x3F);
    }
    if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

struct Cipher::Algorithm {
  EVP_CIPHER* tripleDes = nullptr;
  Algorithm() : tripleDes(EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr)) {}
  ~Algorithm() { EVP_CIPHER_free(tripleDes); }
  Algorithm(const Algorithm&) = delete;
  Algorithm& operator=(const Algorithm&) = delete;
};

Cipher::Cipher(std::string_view passPhrase) : algorithm_(std::make_unique<Algorithm>()), key_(Md5(passPhrase)) {
  if (algorithm_->tripleDes == nullptr) Log::Error("Cipher: the crypto library offers no TripleDES (DES-EDE-ECB)");
}

Cipher::~Cipher() = default;

const evp_cipher_st* Cipher::TripleDes() const { return algorithm_ ? algorithm_->tripleDes : nullptr; }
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
  for (const uint8_t byte : Md5(text)) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

std::optional<std::vector<uint8_t>> Cipher::Encrypt(std::span<const uint8_t> plain) const {
  const EVP_CIPHER* tripleDes = TripleDes();
  if (tripleDes == nullptr || plain.size() > kMaxLength) return std::nullopt;
  ContextPtr context(EVP_CIPHER_CTX_new());
  if (!context || EVP_EncryptInit_ex2(context.get(), tripleDes, key_.data(), nullptr, nullptr) != 1) {
    return std::nullopt;
  }
  std::vector<uint8_t> out(plain.size() / kBlockSize * kBlockSize + kBlockSize);
  int written = 0;
  int finalWritten = 0;
  if (EVP_EncryptUpdate(context.get(), out.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + finalWritten));
  return out;
}

std::optional<std::vector<uint8_t>> Cipher::Decrypt(std::span<const uint8_t> encrypted) const {
  const EVP_CIPHER* tripleDes = TripleDes();
  if (tripleDes == nullptr || encrypted.size() > kMaxLength) return std::nullopt;
  if (encrypted.empty() || encrypted.size() % kBlockSize != 0) return std::nullopt;
  ContextPtr context(EVP_CIPHER_CTX_new());
  if (!context || EVP_DecryptInit_ex2(context.get(), tripleDes, key_.data(), nullptr, nullptr) != 1) {
    return std::nullopt;
  }
  // OpenSSL holds the last block back until Final, which checks every padding byte.
  std::vector<uint8_t> out(encrypted.size() + kBlockSize);
  int written = 0;
  int finalWritten = 0;
  if (EVP_DecryptUpdate(context.get(), out.data(), &written, encrypted.data(), static_cast<int>(encrypted.size())) !=
          1 ||
      EVP_DecryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + finalWritten));
  return out;
}

std::optional<std::string> Cipher::Encipher(std::string_view text) const {
  const auto encrypted = Encrypt(BytesOf(text));
  if (!encrypted) return std::nullopt;
  return Base64::Encode(*encrypted);
}

std::optional<std::string> Cipher::Decipher(std::string_view base64) const {
  const auto encrypted = Base64::Decode(base64);
  if (!encrypted) return std::nullopt;
  const auto plain = Decrypt(*encrypted);
  if (!plain || !IsValidUtf8(*plain)) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

}  // namespace engine
