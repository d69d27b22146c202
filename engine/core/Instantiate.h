#pragma once
// Copies of object trees (templates or scene objects). The copy's root is named after the
// original with "(Clone)"; references inside the copied tree point into the copy,
// references outside it stay. Copies get their creation and enable calls at once and
// start before their first frame call.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

// Copies the component's object tree and returns the copy's matching component.
template <class T>
T* Instantiate(const T& component, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);

namespace detail {
Component* CopyOf(const GameObject& original, const Component& component, GameObject& copy);
}

template <class T>
T* Instantiate(const T& component, const Vec3& position, const Quat& rotation, Transform* parent) {
  GameObject* copy = Instantiate(component.gameObject(), position, rotation, parent);
  return copy ? dynamic_cast<T*>(detail::CopyOf(component.gameObject(), component, *copy)) : nullptr;
}

// Copies every field of `from` into `to` (same type) without remapping references.
void CopyFields(const Component& from, Component& to);

}  // namespace engine
