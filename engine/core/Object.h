#pragma once
// Base of everything the engine owns by shared pointer (game objects, components,
// assets), and Ref<T>, the weak handle that reads as none once its target is destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  uint64_t InstanceId() const { return id_; }
  // True once the engine has destroyed the object (its memory may live on a little).
  bool IsDestroyed() const { return destroyed_; }

 protected:
  void MarkDestroyed() { destroyed_ = true; }
  friend class Scene;
  friend class GameObject;

 private:
  std::string name_;
  uint64_t id_;
  bool destroyed_ = false;
};

// Weak handle to an engine object. Keep these across frames, never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a handle is implicitly none
  Ref(T* target) { Reset(target); }  // NOLINT: handles are made from pointers freely
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT
    Reset(other.Get());
  }

  T* Get() const {
    if (raw_ == nullptr || weak_.expired() || raw_->IsDestroyed()) return nullptr;
    return raw_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  void Reset(T* target = nullptr) {
    raw_ = target;
    weak_ = target ? static_cast<const Object*>(target)->weak_from_this() : std::weak_ptr<const Object>();
  }

 private:
  T* raw_ = nullptr;
  std::weak_ptr<const Object> weak_;
};

}  // namespace engine
