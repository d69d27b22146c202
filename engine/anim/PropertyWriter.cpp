/*
 * Sets one field by name while a component lists its fields. Write splits the path at its dots and
 * hands a Writer to the component's Fields; the writer compares each offered name with the current
 * part of the path, steps into a struct whose name matches, and stores the value in the first
 * field that fits. After that it ignores the remaining fields, and the same flag becomes Write's
 * result.
 */
#include "engine/anim/PropertyWriter.h"

#include <vector>

#include "engine/core/Component.h"

namespace engine {
namespace {

class Writer final : public FieldVisitor {
 public:
  // The parts are views into the caller's path, whose text must outlive the writer.
  Writer(std::vector<std::string_view> path, float value) : path_(std::move(path)), value_(value) {}
  bool IsLoading() const override { return true; }
  bool Done() const { return done_; }

  void Value(const char* name, bool& v) override {
    // The comma puts both assignments under the if. A value of exactly 0.5 gives false.
    if (Leaf(name)) Mark(), v = value_ > 0.5f;
  }
  void Value(const char* name, int& v) override {
    if (Leaf(name)) Mark(), v = math::RoundToInt(value_);
  }
  void Value(const char* name, float& v) override {
    if (Leaf(name)) Mark(), v = value_;
  }
  void Value(const char* name, double& v) override {
    if (Leaf(name)) Mark(), v = value_;
  }
  // Strings, references, assets and arrays cannot take a number; a path to one of them makes Write
  // return false.
  void Value(const char*, std::string&) override {}
  // The vector overloads step from x through memory, so the components must lie side by side in
  // letter order.
  void Value(const char* name, Vec2& v) override { Vector(name, &v.x, 2, "xy"); }
  void Value(const char* name, Vec3& v) override { Vector(name, &v.x, 3, "xyz"); }
  void Value(const char* name, Vec4& v) override { Vector(name, &v.x, 4, "xyzw"); }
  void Value(const char* name, Quat& v) override {
    float* parts[4] = {&v.x, &v.y, &v.z, &v.w};
    const int i = Part(name, "xyzw");
    if (i >= 0) Set(*parts[i]);
  }
  void Value(const char* name, Color& v) override {
    float* parts[4] = {&v.r, &v.g, &v.b, &v.a};
    const int i = Part(name, "rgba");
    if (i >= 0) Set(*parts[i]);
  }
  void Reference(const char*, RefSlot&) override {}
  void AssetReference(const char*, AssetSlot&) override {}
  void Struct(const char* name, const std::function<void(FieldVisitor&)>& body) override {
    // At least one part must follow the struct's name: "settings.gain" enters "settings" and then
    // looks for "gain", while "settings" alone is passed over.
    if (done_ || name == nullptr || depth_ + 1 >= path_.size() || path_[depth_] != name) return;
    ++depth_;
    body(*this);
    // Going back up lets the fields after the struct be compared at their own level.
    --depth_;
  }
  void Array(const char*, size_t, const std::function<void(size_t)>&,
             const std::function<void(FieldVisitor&, size_t)>&) override {}

 private:
  bool Leaf(const char* name) const {
    // The size test comes before the index, which keeps the access to the path in range.
    return !done_ && name != nullptr && depth_ + 1 == path_.size() && path_[depth_] == name;
  }
  // Index of the component named by the path's last part ("x"), or -1.
  int Part(const char* name, std::string_view letters) const {
    // Exactly two parts must be left, the field and its letter: "offset.y" on a Vec3 gives 1,
    // "offset.z" on a Vec2 gives -1.
    if (done_ || name == nullptr || depth_ + 2 != path_.size() || path_[depth_] != name) return -1;
    const std::string_view part = path_[depth_ + 1];
    if (part.size() != 1) return -1;
    const size_t i = letters.find(part[0]);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
  }
  void Vector(const char* name, float* first, int count, std::string_view letters) {
    const int i = Part(name, letters);
    if (i >= 0 && i < count) Set(first[i]);
  }
  void Set(float& target) {
    target = value_;
    done_ = true;
  }
  void Mark() { done_ = true; }

  std::vector<std::string_view> path_;
  float value_;
  size_t depth_ = 0;
  bool done_ = false;
};

std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The <= lets a trailing dot yield an empty last part, and an empty path one empty part, so the
  // result has at least one element.
  while (start <= path.size()) {
    const size_t dot = path.find('.', start);
    const size_t end = dot == std::string_view::npos ? path.size() : dot;
    parts.push_back(path.substr(start, end - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

}  // namespace

bool PropertyWriter::Write(Component& component, std::string_view fieldPath, float value) {
  Writer writer(Split(fieldPath), value);
  component.Fields(writer);
  return writer.Done();
}

}  // namespace engine
