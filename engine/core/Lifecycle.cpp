/*
 * Runs Awake, OnEnable, OnDisable and OnDestroy on components and keeps the flags that pair them
 * up. Activate and Deactivate also enter and remove the component at the runtime's dispatcher.
 * Destroying stops routines, runs the closing callbacks, marks things destroyed and sets
 * purgeDue_, without freeing anything here.
 */
#include "engine/core/Lifecycle.h"

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {
// Lists parents before their children, which fixes the callback order in DestroyObjectNow.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().Children()) CollectTree(child->gameObject(), out);
}
}  // namespace

// A counter rather than a flag, so pauses can nest. The runtime is remembered so that the
// destructor lowers the same counter.
ActivationPause::ActivationPause() : runtime_(&Runtime::Current()) { ++runtime_->activationPauses_; }
ActivationPause::~ActivationPause() { --runtime_->activationPauses_; }

bool ObjectLifecycle::ActivationSuspended() {
  const Runtime* rt = Runtime::TryCurrent();
  return rt != nullptr && rt->activationPauses_ > 0;
}

void ObjectLifecycle::Activate(Component& c) {
  if (c.IsDestroyed() || c.pendingDestroy_) return;
  if (!c.awoken_) {
    // Set before the call, so that a nested Activate from within Awake cannot run it twice.
    c.awoken_ = true;
    CallSafely(c, "Awake", [&c] { c.Awake(); });
    // Awake may have switched its own object off, and then OnEnable has to wait for a later
    // activation.
    if (!c.owner_->ActiveInHierarchy()) return;
  }
  if (c.enabled_ && !c.enableCalled_) {
    c.enableCalled_ = true;
    Dispatcher& d = Runtime::Current().Callbacks();
    d.Add(&c);
    if (!c.started_) d.QueueStart(&c);
    CallSafely(c, "OnEnable", [&c] { c.OnEnable(); });
  }
}

void ObjectLifecycle::Deactivate(Component& c) {
  if (!c.enableCalled_) return;
  // Cleared first, so a nested Deactivate from OnDisable returns at once.
  c.enableCalled_ = false;
  Runtime::Current().Callbacks().Remove(&c);
  CallSafely(c, "OnDisable", [&c] { c.OnDisable(); });
}

void ObjectLifecycle::DestroyComponentNow(Component& c) {
  if (c.IsDestroyed()) return;
  c.pendingDestroy_ = true;
  Runtime& rt = Runtime::Current();
  rt.Routines().StopAll(c);
  rt.Routines().CancelInvoke(c, "");
  Deactivate(c);
  if (c.awoken_) CallSafely(c, "OnDestroy", [&c] { c.OnDestroy(); });
  // Stops again, for routines that OnDisable or OnDestroy started.
  rt.Routines().StopAll(c);
  c.MarkDestroyed();
  if (Scene* scene = c.owner_->scene_) scene->Released(*c.owner_);
  rt.purgeDue_ = true;
}

void ObjectLifecycle::DestroyObjectNow(GameObject& root) {
  if (root.IsDestroyed()) return;
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  Runtime& rt = Runtime::Current();
  for (GameObject* o : tree) o->pendingDestroy_ = true;
  // The whole tree is disabled before the next loop sends the first OnDestroy.
  for (GameObject* o : tree) {
    const bool wasActive = o->activeInHierarchy_;
    o->activeInHierarchy_ = false;
    // Indexed with the size read anew each time, because callbacks may add components and an
    // iterator would not survive that.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      rt.Routines().StopAll(c);
      if (wasActive) Deactivate(c);
    }
  }
  for (GameObject* o : tree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.IsDestroyed()) continue;
      c.pendingDestroy_ = true;
      rt.Routines().CancelInvoke(c, "");
      if (c.awoken_) CallSafely(c, "OnDestroy", [&c] { c.OnDestroy(); });
      rt.Routines().StopAll(c);
      c.MarkDestroyed();
    }
  }
  // Unlinked only after the callbacks, which can therefore still reach the parent.
  if (Transform* parent = root.transform().Parent()) {
    parent->RemoveChild(&root.transform());
    root.transform().parent_ = nullptr;
  }
  for (GameObject* o : tree) {
    o->MarkDestroyed();
    if (o->scene_ != nullptr) o->scene_->Released(*o);
  }
  rt.purgeDue_ = true;
}

}  // namespace engine
