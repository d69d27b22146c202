#pragma once
// Base of every behaviour attached to a game object. See docs/components.md for how a
// component is written (fields, lifecycle, routines, delayed calls, messages).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

// Declares the type name and the factory the engine uses to copy and load a component.
#define ENGINE_COMPONENT(Type)                                                       \
 public:                                                                             \
  static constexpr const char* kTypeName = #Type;                                    \
  const char* TypeName() const override { return kTypeName; }                        \
  std::shared_ptr<::engine::Component> NewSameType() const override {                \
    return std::make_shared<Type>();                                                 \
  }                                                                                  \
                                                                                     \
 private:

class Component : public Object {
 public:
  ~Component() override;
  virtual const char* TypeName() const = 0;
  virtual std::shared_ptr<Component> NewSameType() const = 0;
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
  std::vector<std::pair<std::string, std::function<void(const std::any&)>>> messageHandlers_;
};

}  // namespace engine
