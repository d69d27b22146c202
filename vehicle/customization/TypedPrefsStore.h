#pragma once
// Typed values in the plain preference store (not the enciphered save data): a bool as the
// int 1 or 0, and an array as one text, the Base64 of a kind byte followed by the
// elements' 4-byte values, little-endian on any machine. A colour is the float array
// r, g, b, a: 17 bytes, 24 characters.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class TypedPrefsStore {
 public:
  // Stored as the kind byte; only Float arrays are written and read.
  enum class ArrayKind : uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };
  enum class ByteOrder { Little, Big };

  // The array codec over a machine of the given byte order: its swap indexes turn the
  // machine's bytes of each value into the stored little-endian ones and back.
  class Codec {
   public:
    explicit Codec(ByteOrder machine);
    std::vector<uint8_t> EncodeFloats(std::span<const float> values);
    // Empty, with `error` set, for a text that is not Base64, a length that is not a
    // whole number of values, or another kind than Float.
    std::vector<float> DecodeFloats(std::string_view key, std::string_view text, std::string& error);

   private:
    void ResetCursor();
    std::array<uint8_t, 4> MachineBytes(float value) const;
    float FromMachineBytes(const std::array<uint8_t, 4>& bytes) const;

    ByteOrder machine_;
    int lowSwap_ = 0;
    int midSwap_ = 0;
    size_t cursor_ = 0;
    std::array<uint8_t, 4> scratch_{};
  };

  static ByteOrder MachineByteOrder();

  // False when the store refuses the entry.
  static bool StoreBool(std::string_view key, bool value);
  static bool ReadBool(std::string_view key, bool fallback);
  static bool StoreColor(std::string_view key, const engine::Color& color);
  // (0, 0, 0, 0) for a missing or rejected entry, or one of fewer than 4 values.
  static engine::Color ReadColor(std::string_view key);
  static bool StoreFloats(std::string_view key, std::span<const float> values);
  // Empty for a missing entry; a rejected one is also logged.
  static std::vector<float> ReadFloats(std::string_view key);
};

}  // namespace game
