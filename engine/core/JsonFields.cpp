/*
 * Turns an object's fields into JSON and back through one visitor interface, so the same field
 * declaration serves both directions. Both visitors keep a stack whose top is the node being
 * written or read; Struct and Array push a node, run the callback on the same visitor and pop it
 * again. A null field name means "next array element". Saving appends or assigns as it goes, while
 * loading leaves a field as it was when its key is absent or its value is refused, and collects
 * errors with paths such as "a[2].b" instead of stopping.
 */
#include "engine/core/JsonFields.h"
#include "engine/core/EchoText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

namespace {
// A double beyond float's range has no float value (the conversion is undefined).
bool FitsFloat(const json& number) {
  // Integers pass unchecked because even the largest 64-bit one, about 1.8e19, lies far below
  // float's limit of about 3.4e38.
  return !number.is_number_float() || std::fabs(number.get<double>()) <= std::numeric_limits<float>::max();
}
}  // namespace

// Keeps a pointer to `out`, which must outlive the visitor. An existing object keeps its keys, and
// anything else is replaced by an empty object.
JsonSaveVisitor::JsonSaveVisitor(json& out, ReferenceCodec& codec) : codec_(codec) {
  if (!out.is_object()) out = json::object();
  stack_.push_back(&out);
}

void JsonSaveVisitor::Put(const char* name, json value) {
  json& top = *stack_.back();
  if (name == nullptr) {
    top.push_back(std::move(value));
  } else {
    // A name that is put twice keeps the last value.
    top[name] = std::move(value);
  }
}

void JsonSaveVisitor::Reference(const char* name, RefSlot& slot) { Put(name, codec_.EncodeReference(slot.Get())); }

void JsonSaveVisitor::AssetReference(const char* name, AssetSlot& slot) { Put(name, codec_.EncodeAsset(slot.Get())); }

void JsonSaveVisitor::Struct(const char* name, const std::function<void(FieldVisitor&)>& body) {
  json node = json::object();
  stack_.push_back(&node);
  // The node is filled as a local, then popped before Put, so that Put finds the parent on top of
  // the stack and attaches the finished node there.
  body(*this);
  stack_.pop_back();
  Put(name, std::move(node));
}

// Elements must be visited with a null name, because the node on top is a JSON array and takes
// appended values, not keys. The resize callback matters only when loading.
void JsonSaveVisitor::Array(const char* name, size_t size, const std::function<void(size_t)>&,
                            const std::function<void(FieldVisitor&, size_t)>& element) {
  json node = json::array();
  stack_.push_back(&node);
  for (size_t i = 0; i < size; ++i) element(*this, i);
  stack_.pop_back();
  Put(name, std::move(node));
}

JsonLoadVisitor::JsonLoadVisitor(const json& in, ReferenceCodec& codec, std::string path) : codec_(codec) {
  stack_.push_back({&in, std::move(path), {}, 0});
}

// Sets `path` only when a value is found, so callers return on null before they use it.
const json* JsonLoadVisitor::Take(const char* name, std::string& path) {
  Frame& top = stack_.back();
  if (name == nullptr) {
    if (!top.node->is_array() || top.index >= top.node->size()) return nullptr;
    path = top.path + "[" + std::to_string(top.index) + "]";
    // The index advances even if the caller then rejects the element, so one bad entry does not
    // shift those after it.
    return &(*top.node)[top.index++];
  }
  // Recorded before the lookup, so that CheckFrame knows the name as declared whatever its value
  // turns out to be.
  top.visited.emplace_back(name);
  if (!top.node->is_object()) return nullptr;
  const auto it = top.node->find(name);
  if (it == top.node->end()) return nullptr;
  path = top.path.empty() ? std::string(name) : top.path + "." + name;
  return &*it;
}

void JsonLoadVisitor::Fail(const std::string& path, const std::string& what) { errors_.push_back(path + ": " + what); }

void JsonLoadVisitor::Value(const char* name, bool& v) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  if (j->is_boolean()) {
    v = j->get<bool>();
  } else if (j->is_number_integer()) {
    // Integers count as flags: 0 is false, and any other value, such as 2, is true.
    v = j->get<int64_t>() != 0;
  } else {
    Fail(path, "expected true or false");
  }
}

// Accepts true and false as 1 and 0. A number written with a fraction, even 1.0, is refused rather
// than truncated.
void JsonLoadVisitor::Value(const char* name, int& v) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  if (j->is_number_integer()) {
    const int64_t value = j->get<int64_t>();
    // The range is tested in 64 bits before narrowing, so 2147483648 is an error and does not wrap
    // to a negative int.
    if (value < INT32_MIN || value > INT32_MAX) {
      Fail(path, "integer out of range");
      return;
    }
    v = static_cast<int>(value);
  } else if (j->is_boolean()) {
    v = j->get<bool>() ? 1 : 0;
  } else {
    Fail(path, "expected an integer");
  }
}

void JsonLoadVisitor::Value(const char* name, float& v) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  if (!j->is_number()) {
    Fail(path, "expected a number");
  } else if (!FitsFloat(*j)) {
    Fail(path, "number out of range");
  } else {
    v = j->get<float>();
  }
}

void JsonLoadVisitor::Value(const char* name, double& v) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  if (j->is_number()) {
    v = j->get<double>();
  } else {
    Fail(path, "expected a number");
  }
}

void JsonLoadVisitor::Value(const char* name, std::string& v) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  if (j->is_string()) {
    v = j->get<std::string>();
  } else {
    Fail(path, "expected a text");
  }
}

// All or nothing: the length and every element are checked before the first write, so a bad third
// number cannot leave a vector half loaded.
template <size_t N>
bool JsonLoadVisitor::Floats(const char* name, float (&out)[N]) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return false;
  if (!j->is_array() || j->size() != N ||
      !std::all_of(j->begin(), j->end(), [](const json& e) { return e.is_number() && FitsFloat(e); })) {
    Fail(path, "expected " + std::to_string(N) + " numbers");
    return false;
  }
  for (size_t i = 0; i < N; ++i) out[i] = (*j)[i].get<float>();
  return true;
}

void JsonLoadVisitor::Value(const char* name, Vec2& v) {
  float f[2];
  if (Floats(name, f)) v = {f[0], f[1]};
}
void JsonLoadVisitor::Value(const char* name, Vec3& v) {
  float f[3];
  if (Floats(name, f)) v = {f[0], f[1], f[2]};
}
void JsonLoadVisitor::Value(const char* name, Vec4& v) {
  float f[4];
  if (Floats(name, f)) v = {f[0], f[1], f[2], f[3]};
}
void JsonLoadVisitor::Value(const char* name, Quat& v) {
  float f[4];
  // The array holds x, y, z, w as the save visitor wrote it, but the constructor takes w first.
  if (Floats(name, f)) v = Quat(f[3], f[0], f[1], f[2]);
}
void JsonLoadVisitor::Value(const char* name, Color& v) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  // Colours may also be written as "#RRGGBB" or "#RRGGBBAA".
  if (j->is_string()) {
    const std::string s = j->get<std::string>();
    // Checking the length and the digits first means std::stoi below cannot throw.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      // Reads two hex digits from position `at`: "#FF8000" gives 1, 128/255 (about 0.5) and 0,
      // with alpha 1 because the text has only seven characters.
      auto byte = [&s](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.f; };
      v = Color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f);
    } else {
      Fail(path, "expected a colour");
    }
    return;
  }
  if (!j->is_array() || (j->size() != 3 && j->size() != 4) ||
      !std::all_of(j->begin(), j->end(), [](const json& e) { return e.is_number() && FitsFloat(e); })) {
    Fail(path, "expected a colour");
    return;
  }
  v = Color((*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(), j->size() == 4 ? (*j)[3].get<float>() : 1.f);
}

void JsonLoadVisitor::Reference(const char* name, RefSlot& slot) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  // An explicit null empties the slot, unlike an absent key, which leaves it alone.
  if (j->is_null()) {
    slot.Clear();
    return;
  }
  std::string error;
  Object* target = codec_.DecodeReference(*j, error);
  // The error decides, not the pointer, since a null target without an error is a valid result
  // that goes on to Set.
  if (!error.empty()) {
    Fail(path, error);
    return;
  }
  if (!slot.Set(target)) Fail(path, "reference of the wrong kind");
}

void JsonLoadVisitor::AssetReference(const char* name, AssetSlot& slot) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  if (j->is_null()) {
    slot.Set(nullptr);
    return;
  }
  std::string error;
  auto asset = codec_.DecodeAsset(*j, slot.Type(), error);
  if (!error.empty()) {
    Fail(path, error);
    return;
  }
  if (!slot.Set(asset)) Fail(path, "asset of the wrong kind");
}

void JsonLoadVisitor::Struct(const char* name, const std::function<void(FieldVisitor&)>& body) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  if (!j->is_object()) {
    Fail(path, "expected an object");
    return;
  }
  // `j` points into the document and not into stack_, so it stays valid when the stack grows.
  stack_.push_back({j, path, {}, 0});
  body(*this);
  // Must run before the pop, while the frame still holds the names that the body asked for.
  CheckFrame(stack_.back());
  stack_.pop_back();
}

void JsonLoadVisitor::Array(const char* name, size_t, const std::function<void(size_t)>& resize,
                            const std::function<void(FieldVisitor&, size_t)>& element) {
  std::string path;
  const json* j = Take(name, path);
  if (j == nullptr) return;
  if (!j->is_array()) {
    Fail(path, "expected a list");
    return;
  }
  // Makes room first, so that `element` can visit slot i. An empty list resizes to zero and clears
  // what was there.
  resize(j->size());
  stack_.push_back({j, path, {}, 0});
  for (size_t i = 0; i < j->size(); ++i) element(*this, i);
  stack_.pop_back();
}

void JsonLoadVisitor::CheckFrame(const Frame& frame) {
  if (!frame.node->is_object()) return;
  for (const auto& [key, value] : frame.node->items()) {
    if (std::find(frame.visited.begin(), frame.visited.end(), key) == frame.visited.end()) {
      Fail(frame.path.empty() ? EchoText::Of(key) : frame.path + "." + EchoText::Of(key), "unknown field");
    }
  }
}

// The root frame has no Struct call to check it, so the caller triggers it here. Nested objects
// were checked as they closed.
void JsonLoadVisitor::CheckUnknownFields() { CheckFrame(stack_.front()); }

}  // namespace engine
