/*
 * Keeps bools, float arrays and colours in the engine's preference store under text keys. A colour
 * travels as a four-float array, and float arrays pass through a Codec that lays them out as
 * bytes, then through Base64 to become text. Reading runs the same path backwards and falls back
 * to an empty array or a zero colour when the entry can't be used. The Codec keeps its cursor and
 * swap indexes between steps, so both directions reset them before touching the first element.
 */
#include "vehicle/customization/TypedPrefsStore.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Base64.h"
#include "engine/platform/PreferenceSystem.h"

namespace game {
namespace {

constexpr size_t kValueBytes = 4;  // one float element, k = 1

engine::PreferenceStore& Store() {
  return engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store();
}

// The store buffers writes and refuses only what it cannot take, so an entry that does not
// read back as written was refused.
bool StoreText(std::string_view key, const std::string& text) {
  Store().SetString(key, text);
  const auto stored = Store().Find(key);
  return stored && *stored == text;
}

}  // namespace

TypedPrefsStore::Codec::Codec(ByteOrder machine) : machine_(machine) {}

// On a little-endian machine both swaps are 0 and bytes keep their places. On a big-endian one, 3
// and 1 make the index list 3, 2, 1, 0: 1.0f, held as 3F 80 00 00, is stored as 00 00 80 3F. The
// cursor starts at 1 because byte 0 holds the kind.
void TypedPrefsStore::Codec::ResetCursor() {
  const bool little = machine_ == ByteOrder::Little;
  lowSwap_ = little ? 0 : 3;
  midSwap_ = little ? 0 : 1;
  cursor_ = 1;
}

// Gives the bytes as a machine of order machine_ would hold them, reversing only when the host
// differs. A Codec built for the other order therefore still yields the same stored bytes.
std::array<uint8_t, 4> TypedPrefsStore::Codec::MachineBytes(float value) const {
  std::array<uint8_t, 4> bytes;
  std::memcpy(bytes.data(), &value, sizeof value);
  if (machine_ != MachineByteOrder()) std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

float TypedPrefsStore::Codec::FromMachineBytes(const std::array<uint8_t, 4>& bytes) const {
  std::array<uint8_t, 4> own = bytes;
  if (machine_ != MachineByteOrder()) std::reverse(own.begin(), own.end());
  float value;
  std::memcpy(&value, own.data(), sizeof value);
  return value;
}

std::vector<uint8_t> TypedPrefsStore::Codec::EncodeFloats(std::span<const float> values) {
  // An empty span still produces the kind byte, which decodes back to zero values without an
  // error.
  std::vector<uint8_t> array(kValueBytes * values.size() + 1);
  array[0] = static_cast<uint8_t>(ArrayKind::Float);
  ResetCursor();
  for (float value : values) {
    scratch_ = MachineBytes(value);
    array[cursor_] = scratch_[lowSwap_];
    array[cursor_ + 1] = scratch_[1 + midSwap_];
    array[cursor_ + 2] = scratch_[2 - midSwap_];
    array[cursor_ + 3] = scratch_[3 - lowSwap_];
    cursor_ += kValueBytes;
  }
  return array;
}

std::vector<float> TypedPrefsStore::Codec::DecodeFloats(std::string_view key, std::string_view text,
                                                        std::string& error) {
  const auto decoded = engine::Base64::Decode(text);
  // The empty test must precede the subtraction, since size() is unsigned and 0 - 1 would wrap.
  // For a colour, 17 - 1 = 16 bytes passes and gives 4 values.
  if (!decoded || decoded->empty() || (decoded->size() - 1) % kValueBytes != 0) {
    error = engine::Str("Corrupt preference file for ", key);
    return {};
  }
  const std::vector<uint8_t>& array = *decoded;
  if (array[0] != static_cast<uint8_t>(ArrayKind::Float)) {
    error = engine::Str(key, " is not a Float array");
    return {};
  }
  ResetCursor();
  std::vector<float> values;
  const size_t count = (array.size() - 1) / kValueBytes;
  values.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // The same index list as in encoding, now on the receiving side, so it undoes the swap
    // exactly.
    scratch_[lowSwap_] = array[cursor_];
    scratch_[1 + midSwap_] = array[cursor_ + 1];
    scratch_[2 - midSwap_] = array[cursor_ + 2];
    scratch_[3 - lowSwap_] = array[cursor_ + 3];
    cursor_ += kValueBytes;
    values.push_back(FromMachineBytes(scratch_));
  }
  return values;
}

TypedPrefsStore::ByteOrder TypedPrefsStore::MachineByteOrder() {
  return std::endian::native == std::endian::big ? ByteOrder::Big : ByteOrder::Little;
}

bool TypedPrefsStore::StoreBool(std::string_view key, bool value) {
  Store().SetInt(key, value ? 1 : 0);
  return Store().Find(key).has_value();
}

bool TypedPrefsStore::ReadBool(std::string_view key, bool fallback) {
  // Only a stored 1 reads as true; an entry of 2 is false whatever the fallback.
  return Store().GetInt(key, fallback ? 1 : 0) == 1;
}

bool TypedPrefsStore::StoreColor(std::string_view key, const engine::Color& color) {
  const float values[4] = {color.r, color.g, color.b, color.a};
  return StoreFloats(key, values);
}

engine::Color TypedPrefsStore::ReadColor(std::string_view key) {
  const std::vector<float> values = ReadFloats(key);
  // Missing and corrupt entries both arrive as an empty array, so this one test covers them too.
  // Values past the fourth are ignored.
  if (values.size() < 4) return {0, 0, 0, 0};
  return {values[0], values[1], values[2], values[3]};
}

bool TypedPrefsStore::StoreFloats(std::string_view key, std::span<const float> values) {
  Codec codec(MachineByteOrder());
  return StoreText(key, engine::Base64::Encode(codec.EncodeFloats(values)));
}

std::vector<float> TypedPrefsStore::ReadFloats(std::string_view key) {
  const auto text = Store().Find(key);
  if (!text) return {};
  Codec codec(MachineByteOrder());
  std::string error;
  std::vector<float> values = codec.DecodeFloats(key, *text, error);
  // The error text, not an empty result, tells a rejected entry from a validly stored empty array.
  if (!error.empty()) engine::Log::Error(error);
  return values;
}

}  // namespace game
