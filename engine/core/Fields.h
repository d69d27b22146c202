#pragma once
// Field reflection. Every component and asset declares its editor-set fields once:
//
//   void Fields(FieldVisitor& v) override {
//     FIELD(v, maxspeed);
//     FIELD(v, wheels);
//   }
//
// The same declaration loads values from data, copies templates (references inside a
// copied tree are remapped to the copy), saves and prints. Supported field types: bool,
// integers, float, double, enums (stored as ints), std::string, Vec2/3/4, Quat, Color,
// Ref<T> to objects and components, AssetRef<T>, std::vector of any of these, and any
// struct with its own `void Fields(FieldVisitor&)`.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Component;

// Type-erased view of a Ref<T> field.
class RefSlot {
 public:
  virtual ~RefSlot() = default;
  virtual Object* Get() const = 0;
  // Stores `target` when it is of the slot's type; a game object given to a component
  // slot stores its first component of that type. False when nothing fits.
  virtual bool Set(Object* target) = 0;
  virtual void Clear() = 0;
};

// Type-erased view of an AssetRef<T> field.
class AssetSlot {
 public:
  virtual ~AssetSlot() = default;
  virtual std::shared_ptr<Asset> Get() const = 0;
  virtual bool Set(const std::shared_ptr<Asset>& asset) = 0;
  virtual const std::type_info& Type() const = 0;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  // True when values flow from the visitor into the object.
  virtual bool IsLoading() const = 0;

  // `name` is null for array elements.
  virtual void Value(const char* name, bool& v) = 0;
  virtual void Value(const char* name, int& v) = 0;
  virtual void Value(const char* name, float& v) = 0;
  virtual void Value(const char* name, double& v) = 0;
  virtual void Value(const char* name, std::string& v) = 0;
  virtual void Value(const char* name, Vec2& v) = 0;
  virtual void Value(const char* name, Vec3& v) = 0;
  virtual void Value(const char* name, Vec4& v) = 0;
  virtual void Value(const char* name, Quat& v) = 0;
  virtual void Value(const char* name, Color& v) = 0;
  virtual void Reference(const char* name, RefSlot& slot) = 0;
  virtual void AssetReference(const char* name, AssetSlot& slot) = 0;
  virtual void Struct(const char* name, const std::function<void(FieldVisitor&)>& body) = 0;
  // `size` is the current size; when loading the visitor calls resize(n) before the elements.
  virtual void Array(const char* name, size_t size, const std::function<void(size_t)>& resize,
                     const std::function<void(FieldVisitor&, size_t)>& element) = 0;
};

template <class T>
class RefSlotFor final : public RefSlot {
 public:
  explicit RefSlotFor(Ref<T>& ref) : ref_(ref) {}
  Object* Get() const override { return ref_.Get(); }
  bool Set(Object* target) override;  // defined in GameObject.h
  void Clear() override { ref_.Reset(); }

 private:
  Ref<T>& ref_;
};

template <class T>
class AssetSlotFor final : public AssetSlot {
 public:
  explicit AssetSlotFor(AssetRef<T>& ref) : ref_(ref) {}
  std::shared_ptr<Asset> Get() const override { return ref_.Shared(); }
  bool Set(const std::shared_ptr<Asset>& asset) override {
    if (!asset) {
      ref_.Reset();
      return true;
    }
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) return false;
    ref_.Reset(std::move(typed));
    return true;
  }
  const std::type_info& Type() const override { return typeid(T); }

 private:
  AssetRef<T>& ref_;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };
}  // namespace detail

template <class T>
void Field(FieldVisitor& v, const char* name, T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> ||
                std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Quat> ||
                std::is_same_v<T, Color>) {
    v.Value(name, value);
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    int asInt = static_cast<int>(value);
    v.Value(name, asInt);
    if (v.IsLoading()) value = static_cast<T>(asInt);
  } else if constexpr (detail::IsRef<T>::value) {
    using Target = std::remove_pointer_t<decltype(value.Get())>;
    RefSlotFor<Target> slot(value);
    v.Reference(name, slot);
  } else if constexpr (detail::IsAssetRef<T>::value) {
    using Target = std::remove_pointer_t<decltype(value.Get())>;
    AssetSlotFor<Target> slot(value);
    v.AssetReference(name, slot);
  } else if constexpr (detail::IsVector<T>::value) {
    v.Array(
        name, value.size(), [&value](size_t n) { value.resize(n); },
        [&value](FieldVisitor& inner, size_t i) {
          if constexpr (std::is_same_v<typename T::value_type, bool>) {
            bool b = value[i];
            Field(inner, nullptr, b);
            value[i] = b;
          } else {
            Field(inner, nullptr, value[i]);
          }
        });
  } else if constexpr (detail::HasFields<T>) {
    v.Struct(name, [&value](FieldVisitor& inner) { value.Fields(inner); });
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be reflected");
  }
}

}  // namespace engine

// A field stored under its member's own name, named once. The explicit Field(v, "key",
// member) is for a stored key that differs from the member's name.
#define FIELD(visitor, member) ::engine::Field(visitor, #member, member)
