#pragma once
// Base of every behaviour attached to a game object. See docs/components.md for how a
// component is written (fields, lifecycle, routines, delayed calls, messages).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeSlot.h"

namespace engine {

class Collider;
class Component;
struct Collision;

// The per-step phases the dispatcher calls, one bit each.
enum PhaseBits : uint8_t {
  kFixedUpdatePhase = 1,
  kUpdatePhase = 2,
  kLateUpdatePhase = 4,
  kAllPhases = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase,
  // Not dispatcher phases: whether the type takes the physics world's callbacks.
  kCollisionCalls = 8,
  kTriggerCalls = 16,
  kAllCalls = kAllPhases | kCollisionCalls | kTriggerCalls,
};

namespace detail {
// A phase is overridden when the type's member for it is declared below Component.
template <class F, class U, class L>
constexpr uint8_t PhasesDeclaredBelow(void (F::*)(), void (U::*)(), void (L::*)()) {
  return static_cast<uint8_t>((std::is_same_v<F, Component> ? 0 : kFixedUpdatePhase) |
                              (std::is_same_v<U, Component> ? 0 : kUpdatePhase) |
                              (std::is_same_v<L, Component> ? 0 : kLateUpdatePhase));
}
// Whether any of a group of physics callbacks is declared below Component.
template <class A, class B, class C, class Arg>
constexpr bool DeclaredBelow(void (A::*)(Arg), void (B::*)(Arg), void (C::*)(Arg)) {
  return !std::is_same_v<A, Component> || !std::is_same_v<B, Component> || !std::is_same_v<C, Component>;
}
}  // namespace detail

// Declares the type name and the factory the engine uses to copy and load a component,
// which per-step phases and physics callbacks the type overrides, and its type number for
// typed lookups. A class derived from it without its own declaration is called in every
// phase and callback and found by cast.
#define ENGINE_COMPONENT(Type)                                                                          \
 public:                                                                                                \
  static constexpr const char* kTypeName = #Type;                                                       \
  const char* TypeName() const override { return kTypeName; }                                           \
  std::shared_ptr<::engine::Component> NewSameType() const override { return std::make_shared<Type>(); } \
  uint8_t OverriddenPhases() const override {                                                           \
    if (typeid(*this) != typeid(Type)) return ::engine::kAllCalls;                                      \
    namespace d = ::engine::detail;                                                                     \
    return static_cast<uint8_t>(                                                                        \
        d::PhasesDeclaredBelow(&Type::FixedUpdate, &Type::Update, &Type::LateUpdate) |                  \
           (d::DeclaredBelow(&Type::OnCollisionEnter, &Type::OnCollisionStay, &Type::OnCollisionExit)   \
                ? ::engine::kCollisionCalls                                                             \
                : 0) |                                                                                  \
           (d::DeclaredBelow(&Type::OnTriggerEnter, &Type::OnTriggerStay, &Type::OnTriggerExit)         \
                ? ::engine::kTriggerCalls                                                               \
                : 0));                                                                                  \
  }                                                                                                     \
  int ExactTypeSlot() const override {                                                                  \
    return typeid(*this) == typeid(Type) ? ::engine::detail::TypeSlot<Type>() : -1;                     \
  }                                                                                                     \
                                                                                                        \
 private:

class Component : public Object {
 public:
  ~Component() override;
  virtual const char* TypeName() const = 0;
  virtual std::shared_ptr<Component> NewSameType() const = 0;
  // PhaseBits of the per-step calls and physics callbacks this type overrides; the phases
  // are read once when it goes live.
  virtual uint8_t OverriddenPhases() const { return kAllCalls; }
  // detail::TypeSlot of the exact type, or -1 when it is not known.
  virtual int ExactTypeSlot() const { return -1; }
  // ExactTypeSlot(), kept from when the component was attached.
  int TypeNumber() const { return typeNumber_; }
  // Editor-set fields with their defaults (see Fields.h).
  virtual void Fields(FieldVisitor&) {}
  // Lower runs first within each callback pass; ties run in creation order.
  virtual int ExecutionOrder() const { return 0; }

  // Lifecycle, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics callbacks (raised by engine/physics).
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // Pause and quit of the application.
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && owner_ != nullptr && owner_->ActiveInHierarchy(); }
  const std::string& Tag() const { return owner_->Tag(); }
  bool CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

  template <class T>
  T* GetComponent() const { return owner_->GetComponent<T>(); }
  template <class T>
  std::vector<T*> GetComponents() const { return owner_->GetComponents<T>(); }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

  // Routines: run at once up to their first wait; stop when the object is deactivated or
  // destroyed, not when only this component is disabled.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Delayed calls by name: run whether or not this component is enabled, until cancelled
  // or destroyed. A negative delay runs next frame; a positive rate repeats.
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  void InvokeRepeating(std::string name, float delaySeconds, float rateSeconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Messages by name (GameObject::SendMessage).
  void OnMessage(std::string name, std::function<void(const std::any&)> handler);
  template <class A>
  void OnMessageOf(std::string name, std::function<void(A)> handler) {
    OnMessage(std::move(name), [handler = std::move(handler)](const std::any& a) {
      if (const A* value = std::any_cast<A>(&a)) handler(*value);
    });
  }
  void OnMessage(std::string name, std::function<void()> handler) {
    OnMessage(std::move(name), [handler = std::move(handler)](const std::any&) { handler(); });
  }

 private:
  friend class GameObject;
  friend class Dispatcher;
  friend struct DispatcherAccess;
  friend struct ObjectLifecycle;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet matched it
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // in the dispatcher's per-frame lists
  bool pendingDestroy_ = false;
  uint64_t sequence_ = 0;
  int order_ = 0;  // ExecutionOrder(), read when the component goes live
  uint8_t phases_ = 0;  // OverriddenPhases(), read when the component goes live
  int typeNumber_ = -1;
  std::vector<std::pair<std::string, std::function<void(const std::any&)>>> messageHandlers_;
};

}  // namespace engine
