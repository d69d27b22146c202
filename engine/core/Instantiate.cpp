/*
 * Clones a tree of game objects in two passes: first the objects and components are created, then
 * the component fields are copied. The first pass fills a map from originals to copies, which the
 * second uses to turn references inside the tree towards the copy. Activation is paused
 * throughout, so callbacks start only once the clone is filled, parented and placed.
 */
#include "engine/core/Instantiate.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTape.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// A friend of GameObject, there to reach its private RefreshActivation.
struct InstantiateAccess {
  static void Refresh(GameObject& o) { o.RefreshActivation(); }
};

namespace {

using Remap = std::unordered_map<const Object*, Object*>;

// Each original component with its copy, whose fields are filled once the whole tree exists.
using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

// Fills `copy` (already made in the copy's scene) with the original's state, components
// and, below it, copies of its children.
void CopyTree(const GameObject& original, GameObject& copy, ComponentPairs& components, Remap& remap) {
  copy.SetTag(original.Tag());
  copy.SetLayer(original.Layer());
  // With activation paused this only stores the flag; the refresh at the end of Instantiate acts
  // on it.
  copy.SetActive(original.ActiveSelf());
  const Transform& from = original.transform();
  copy.transform().SetLocalPosition(from.LocalPosition());
  copy.transform().SetLocalRotation(from.LocalRotation());
  copy.transform().SetLocalScale(from.LocalScale());
  remap[&original] = &copy;
  for (const auto& component : original.Components()) {
    if (component->IsDestroyed()) continue;
    auto fresh = component->NewSameType();
    fresh->SetEnabled(component->Enabled());
    Component* attached = copy.AttachComponent(std::move(fresh));
    // Components are mapped as well as objects, because a field may refer to either.
    remap[component.get()] = attached;
    components.emplace_back(component.get(), attached);
  }
  for (const Transform* child : from.Children()) {
    const GameObject& childOriginal = child->gameObject();
    // Children are made in the original's order, which CopyOf relies on to pair the two trees.
    CopyTree(childOriginal, *copy.GetScene()->CreateObject(childOriginal.Name(), &copy), components, remap);
  }
}

void CopyFieldsWith(const Component& from, Component& to, const FieldTape::Remap& remap, FieldTape& tape) {
  // Fields() is not const because loading writes through it. Recording only reads, so the
  // const_cast leaves the original's values as they are.
  tape.Record(const_cast<Component&>(from));
  std::vector<std::string> errors;
  tape.Play(to, remap, errors);
  // A field that fails is logged and keeps the value it had in the new component; the others are
  // still copied.
  for (const auto& error : errors) Log::Error(Str("Copying ", from.TypeName(), ": ", error));
}

}  // namespace

GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
  Runtime& rt = Runtime::Current();
  Scene& scene = parent != nullptr && parent->gameObject().GetScene() != nullptr ? *parent->gameObject().GetScene()
                                                                                   : rt.ActiveScene();
  ComponentPairs components;
  Remap remap;
  GameObject* root = nullptr;
  {
    const ActivationPause pause;
    root = scene.CreateObject(original.Name() + "(Clone)");
    try {
      CopyTree(original, *root, components, remap);
      const FieldTape::Remap into = [&remap](Object* target) {
        const auto it = remap.find(target);
        // A target outside the copied tree is not in the map and stays as it is, so the clone
        // shares it with the original.
        return it != remap.end() ? it->second : target;
      };
      // One tape for the whole tree, so that it grows only once.
      FieldTape tape;
      // This must wait for the whole tree: a root component may refer to a grandchild whose copy
      // did not exist when the root's components were made.
      for (const auto& [from, to] : components) CopyFieldsWith(*from, *to, into, tape);
      if (parent != nullptr) root->transform().SetParent(parent, false);
      // Done after parenting, so that the requested position and rotation have the last word.
      root->transform().SetPositionAndRotation(position, rotation);
    } catch (...) {
      // Nothing of the copy has run a callback yet; it goes without any.
      ObjectLifecycle::DestroyObjectNow(*root);
      throw;
    }
  }
  // This call's own pause has ended with the block. If an outer one is still in force, activation
  // is left to whoever holds it.
  if (!ObjectLifecycle::ActivationSuspended()) InstantiateAccess::Refresh(*root);
  return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  const Transform& t = original.transform();
  Vec3 position = t.LocalPosition();
  Quat rotation = t.LocalRotation();
  // Take an original at local (1,0,0) under a parent at (10,0,0), without rotation or scale.
  // Cloned under a new parent at (5,0,0) it lands at (6,0,0), or at (11,0,0) with
  // worldPositionStays. With no new parent it also lands at (11,0,0). For an original without a
  // parent, local and world values are the same.
  if (parent != nullptr && !worldPositionStays) {
    position = parent->TransformPoint(t.LocalPosition());
    rotation = parent->Rotation() * t.LocalRotation();
  } else if (worldPositionStays || t.Parent() != nullptr) {
    position = t.Position();
    rotation = t.Rotation();
  }
  return Instantiate(original, position, rotation, parent);
}

Component* detail::CopyOf(const GameObject& original, const Component& component, GameObject& copy) {
  // Same shape, same order: walk both trees side by side.
  std::vector<const GameObject*> a{&original};
  std::vector<GameObject*> b{&copy};
  // Breadth first: the lists grow as children are appended, hence the index loop. The component's
  // place (object i, component k) in one tree gives its counterpart in the other; a component that
  // is not in the original's tree gives null.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const auto& ca = a[i]->Components();
    const auto& cb = b[i]->Components();
    for (size_t k = 0; k < ca.size() && k < cb.size(); ++k) {
      if (ca[k].get() == &component) return cb[k].get();
    }
    for (const Transform* child : a[i]->transform().Children()) a.push_back(&child->gameObject());
    for (Transform* child : b[i]->transform().Children()) b.push_back(&child->gameObject());
  }
  return nullptr;
}

void CopyFields(const Component& from, Component& to) {
  FieldTape tape;
  // The identity remap leaves references pointing at the same objects as in the source component.
  CopyFieldsWith(from, to, [](Object* target) { return target; }, tape);
}

}  // namespace engine
