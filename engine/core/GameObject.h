#pragma once
// A named object in a scene: tag, layer, activation, a transform and components.
#include <any>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeSlot.h"

namespace engine {

class Component;
class Scene;

namespace detail {
inline constexpr int kRememberedTypes = 1024;
enum : unsigned char { kNotAskedIfA, kNotA, kIsA };
// Per type number, whether components of that type are a T. Atomic, so that a component
// looked at off the main thread cannot tear it.
template <class T>
inline std::atomic<unsigned char> typeIsA[kRememberedTypes];

// The component as a T, or null. A final component type is told by its type number (an
// integer compare); for other types dynamic_cast answers once per type number, and a
// type that is not a T is then told by the number alone. Components of unknown number
// always go through dynamic_cast.
template <class T, class C>
T* ComponentAs(C* component) {
  const int number = component->TypeNumber();
  if constexpr (std::is_final_v<T> && std::is_base_of_v<C, T>) {
    if (number >= 0) return number == TypeSlot<T>() ? static_cast<T*>(component) : nullptr;
  } else if (number >= 0 && number < kRememberedTypes) {
    std::atomic<unsigned char>& known = typeIsA<T>[number];
    if (known.load(std::memory_order_relaxed) == kNotA) return nullptr;
    T* typed = dynamic_cast<T*>(component);
    known.store(typed ? kIsA : kNotA, std::memory_order_relaxed);
    return typed;
  }
  return dynamic_cast<T*>(component);
}
}  // namespace detail

class GameObject final : public Object {
 public:
  // A new, active root object in the active scene (or in `scene`).
  static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T>
  T* AddComponent() {
    auto component = std::make_shared<T>();
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  // Attaches a component made elsewhere (by the type registry when loading data).
  Component* AttachComponent(std::shared_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = detail::ComponentAs<T>(c.get()); typed && !IsGone(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* typed = detail::ComponentAs<T>(c.get()); typed && !IsGone(c.get())) out.push_back(typed);
    }
    return out;
  }
  // Depth-first from this object; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.Children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object, then its parents upwards.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // Calls every handler registered under `name` by the components of this object when it
  // is active; no receiver is not an error.
  void SendMessage(std::string_view name, const std::any& argument = {});
  // The same, for this object and all its active descendants.
  void BroadcastMessage(std::string_view name, const std::any& argument = {});

  // Active objects only. Tags are indexed: a find by tag costs the same in any scene size.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Scene;
  friend class Transform;
  friend class Runtime;
  friend struct ObjectLifecycle;
  friend struct InstantiateAccess;
  GameObject(std::string name, Scene* scene);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* typed = detail::ComponentAs<T>(c.get()); typed && !IsGone(c.get())) out.push_back(typed);
    }
    for (Transform* child : transform_.Children()) child->gameObject().CollectInChildren(out, includeInactive);
  }
  // A template so that it is inline although Component is not complete here.
  template <class C>
  static bool IsGone(const C* c) {
    return c->IsDestroyed();
  }
  void OnParentChanged();
  // Recomputes active-in-hierarchy here and below, running enable/disable callbacks.
  void RefreshActivation();

  Transform transform_;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  uint64_t placeInScene_ = 0;  // rises along the scene's object list
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
};

template <class T>
bool RefSlotFor<T>::Set(Object* target) {
  if (target == nullptr) {
    ref_.Reset();
    return true;
  }
  if (auto* typed = dynamic_cast<T*>(target)) {
    ref_.Reset(typed);
    return true;
  }
  if constexpr (!std::is_same_v<T, GameObject>) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
      if (T* component = go->GetComponent<T>()) {
        ref_.Reset(component);
        return true;
      }
    }
  }
  return false;
}

}  // namespace engine
