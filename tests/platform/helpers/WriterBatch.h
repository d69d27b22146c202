#pragma once
// The entries PreferenceWriter writes, shared with the test that checks them.
#include <string>

namespace engine::WriterBatch {

inline std::string Key(int batch, int index) { return "batch" + std::to_string(batch) + "_" + std::to_string(index); }

// Long enough to span pages, and different in every position, so a torn write shows.
inline std::string Value(int batch, int index) {
  std::string value = "<" + std::to_string(batch) + ":" + std::to_string(index) + ">";
  while (value.size() < 300) value += static_cast<char>('a' + (value.size() * 7 + batch + index) % 26);
  return value + "<end>";
}

}  // namespace engine::WriterBatch
