/*
 * Keeps an object's activation, tag index and components in step with its scene, and finds objects
 * or sends them messages. Changes of active flag or parent end in RefreshActivation, which works
 * out the new state and passes it down the tree. Callbacks run in the middle of these walks and
 * may change the same object, so loops go by index and state is read again after a callback. The
 * searches go through the runtime's live scenes in order and return only active objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {

// The object starts with activeInHierarchy_ false; a later RefreshActivation has to turn it on.
GameObject::GameObject(std::string name, Scene* scene) : transform_(*this), scene_(scene) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene* scene) {
  if (scene == nullptr) scene = &Runtime::Current().ActiveScene();
  return scene->CreateObject(std::move(name));
}

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  // The tag is taken out of the index while tag_ still holds the old value and put back once it
  // holds the new one. In another order the index would be asked about the wrong tag.
  if (scene_ != nullptr) scene_->UnindexTag(*this);
  tag_ = std::move(tag);
  if (scene_ != nullptr) scene_->IndexTag(*this);
}

void GameObject::SetLayer(int layer) {
  // 0 and 31 are accepted; -1 or 32 is logged and the old layer stays.
  if (layer < 0 || layer > 31) {
    Log::Error(Str("Layer ", layer, " for '", Name(), "' is outside 0..31"));
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

Component* GameObject::AttachComponent(std::shared_ptr<Component> component) {
  Component* raw = component.get();
  // Owner and type number are set before the component joins the list or is activated, since its
  // callbacks may ask for the owner and ComponentAs looks it up by type number.
  raw->owner_ = this;
  raw->typeNumber_ = raw->ExactTypeSlot();
  if (Runtime* rt = Runtime::TryCurrent()) raw->sequence_ = rt->Callbacks().NextSequence();
  components_.push_back(std::move(component));
  // On an inactive object, or during a pause, the component just waits; RefreshActivation
  // activates it when the object turns active.
  if (activeInHierarchy_ && !ObjectLifecycle::ActivationSuspended()) ObjectLifecycle::Activate(*raw);
  return raw;
}

void GameObject::RefreshActivation() {
  if (ObjectLifecycle::ActivationSuspended() || IsDestroyed()) return;
  const Transform* parent = transform_.Parent();
  // A child follows its parent's state, a root follows whether its scene is live. So an object
  // with activeSelf_ true under an inactive parent stays inactive.
  const bool parentActive =
      parent != nullptr ? parent->gameObject().activeInHierarchy_ : (scene_ != nullptr && scene_->IsLive());
  const bool now = activeSelf_ && parentActive && !pendingDestroy_;
  // Children depend on this object only through activeInHierarchy_, so if that is unchanged the
  // tree below needs no visit.
  if (now == activeInHierarchy_) return;
  // Set before the callbacks, so that they see the new state and a nested call compares against
  // it. If a callback flips it back, that nested call has done the components and children, and
  // the outer loop must stop.
  activeInHierarchy_ = now;
  if (now) {
    // Index loop: an Awake may add components, which activate themselves.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->IsDestroyed()) ObjectLifecycle::Activate(*c);
      if (!activeInHierarchy_) return;  // a callback deactivated us
    }
  } else {
    Runtime* rt = Runtime::TryCurrent();
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (rt != nullptr) rt->Routines().StopAll(*c);
      ObjectLifecycle::Deactivate(*c);
      if (activeInHierarchy_) return;  // a callback reactivated us
    }
  }
  const auto children = transform_.Children();
  for (Transform* child : children) child->gameObject().RefreshActivation();
}

void GameObject::OnParentChanged() {
  const Transform* parent = transform_.Parent();
  // The tree changes scene first, so callbacks run by the refresh happen after the move.
  if (parent != nullptr && parent->gameObject().scene_ != scene_) parent->gameObject().scene_->AdoptTree(*this);
  RefreshActivation();
}

void GameObject::SendMessage(std::string_view name, const std::any& argument) {
  if (!activeInHierarchy_) return;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyed()) continue;
    // A copy, so a handler may add or remove handlers while this loop runs.
    const auto handlers = c->messageHandlers_;
    for (const auto& entry : handlers) {
      if (entry.first == name) CallSafely(*c, name, [&] { entry.second(argument); });
    }
  }
}

void GameObject::BroadcastMessage(std::string_view name, const std::any& argument) {
  // An inactive child ends the walk there, and its whole subtree hears nothing.
  if (!activeInHierarchy_) return;
  SendMessage(name, argument);
  const auto children = transform_.Children();
  for (Transform* child : children) child->gameObject().BroadcastMessage(name, argument);
}

namespace {
template <class F>
GameObject* FirstActive(F matches) {
  for (Scene* scene : Runtime::Current().LiveScenes()) {
    for (const auto& o : scene->Objects()) {
      if (o->ActiveInHierarchy() && !o->IsDestroyed() && matches(*o)) return o.get();
    }
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  // A path "A/B" names a root and a child below it.
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos) return FirstActive([name](GameObject& o) { return o.Name() == name; });
  const std::string_view rootName = name.substr(0, slash);
  for (Scene* scene : Runtime::Current().LiveScenes()) {
    for (GameObject* root : scene->RootObjects()) {
      if (root->Name() != rootName) continue;
      // Only the first slash splits the name: "Car/Wheel/Rim" looks for a root "Car" and hands
      // "Wheel/Rim" to Transform::Find. If that root has no active match, the next root of the
      // same name is tried.
      if (Transform* t = root->transform().Find(name.substr(slash + 1)); t && t->gameObject().ActiveInHierarchy()) {
        return &t->gameObject();
      }
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  // Objects begin with this tag without passing through SetTag, so it is searched for among all
  // objects and not in the index.
  if (tag == "Untagged") return FirstActive([tag](GameObject& o) { return o.CompareTag(tag); });
  for (Scene* scene : Runtime::Current().LiveScenes()) {
    const auto* tagged = scene->Tagged(tag);
    if (tagged == nullptr) continue;
    for (GameObject* o : *tagged) {
      if (o->ActiveInHierarchy() && !o->IsDestroyed()) return o;
    }
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* scene : Runtime::Current().LiveScenes()) {
    if (tag == "Untagged") {
      for (const auto& o : scene->Objects()) {
        if (o->ActiveInHierarchy() && !o->IsDestroyed() && o->CompareTag(tag)) out.push_back(o.get());
      }
      continue;
    }
    const auto* tagged = scene->Tagged(tag);
    if (tagged == nullptr) continue;
    for (GameObject* o : *tagged) {
      if (o->ActiveInHierarchy() && !o->IsDestroyed()) out.push_back(o);
    }
  }
  return out;
}

}  // namespace engine
