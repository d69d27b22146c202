/*
 * Creates each registered component, lets it describe its fields to a visitor, and fails when one
 * key turns up twice at the same level. The visitor reports that it is not loading and only looks
 * at names, so field values stay as they were. Nested structs and array elements open a level of
 * their own, which keeps equal names in different levels apart.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "tests/content/ContentTest.h"

namespace {

// Walks a component's fields without changing them and lists every key stored twice in
// one object, struct or array element.
class DuplicateKeys final : public engine::FieldVisitor {
 public:
  std::vector<std::string> duplicates;

  bool IsLoading() const override { return false; }
  void Value(const char* name, bool&) override { Key(name); }
  void Value(const char* name, int&) override { Key(name); }
  void Value(const char* name, float&) override { Key(name); }
  void Value(const char* name, double&) override { Key(name); }
  void Value(const char* name, std::string&) override { Key(name); }
  void Value(const char* name, engine::Vec2&) override { Key(name); }
  void Value(const char* name, engine::Vec3&) override { Key(name); }
  void Value(const char* name, engine::Vec4&) override { Key(name); }
  void Value(const char* name, engine::Quat&) override { Key(name); }
  void Value(const char* name, engine::Color&) override { Key(name); }
  void Reference(const char* name, engine::RefSlot&) override { Key(name); }
  void AssetReference(const char* name, engine::AssetSlot&) override { Key(name); }
  void Struct(const char* name, const std::function<void(FieldVisitor&)>& body) override {
    Key(name);
    Scope(name, [&] { body(*this); });
  }
  void Array(const char* name, size_t size, const std::function<void(size_t)>&,
             const std::function<void(FieldVisitor&, size_t)>& element) override {
    Key(name);
    // The resize callback is ignored, so the array keeps its length. Each element gets a fresh set
    // of keys: "id" in elements 0 and 1 is no duplicate, but "id" twice in element 0 is.
    for (size_t i = 0; i < size; ++i) Scope(name, [&] { element(*this, i); });
  }

 private:
  void Key(const char* name) {
    if (name == nullptr) return;  // an array element
    // insert() reports false for a key already in the innermost set. A repeated "x" inside struct
    // "pos" is listed as "pos.x".
    if (!scopes_.back().insert(name).second) duplicates.push_back(path_ + name);
  }
  template <class Body>
  void Scope(const char* name, Body body) {
    const std::string outer = path_;
    if (name != nullptr) path_ += std::string(name) + ".";
    scopes_.emplace_back();
    body();
    scopes_.pop_back();
    path_ = outer;
  }

  // Begins with one empty set for the component's own fields, because Key reads back() before a
  // Scope has pushed anything.
  std::vector<std::set<std::string>> scopes_{1};
  std::string path_;
};

using FieldKeysTest = ContentTest;

TEST_F(FieldKeysTest, EveryComponentStoresEachKeyOnce) {
  const std::vector<std::string> types = engine::ComponentRegistry::Names();
  ASSERT_FALSE(types.empty());
  for (const std::string& type : types) {
    SCOPED_TRACE(type);
    const auto component = engine::ComponentRegistry::Create(type);
    ASSERT_NE(component, nullptr);
    DuplicateKeys keys;
    component->Fields(keys);
    // The message calls front() only when the check fails, so the list is not empty there.
    EXPECT_TRUE(keys.duplicates.empty()) << type << " stores " << keys.duplicates.front() << " twice";
  }
}

}  // namespace
