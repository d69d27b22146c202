#pragma once
// Scene-wide searches by component type, in the active scene and among objects kept
// across loads; templates are never found.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* scene : Runtime::Current().LiveScenes()) {
    for (const auto& o : scene->Objects()) {
      if (o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy())) continue;
      for (const auto& c : o->Components()) {
        auto* typed = detail::ComponentAs<T>(c.get());
        if (typed != nullptr && !c->IsDestroyed() && (includeInactive || c->Enabled())) return typed;
      }
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* scene : Runtime::Current().LiveScenes()) {
    for (const auto& o : scene->Objects()) {
      if (o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy())) continue;
      for (const auto& c : o->Components()) {
        auto* typed = detail::ComponentAs<T>(c.get());
        if (typed != nullptr && !c->IsDestroyed() && (includeInactive || c->Enabled())) out.push_back(typed);
      }
    }
  }
  return out;
}

// Destruction at the end of the frame, or after `delaySeconds` of scaled time.
inline void Destroy(Object* object, float delaySeconds = 0) { Runtime::Current().Destroy(object, delaySeconds); }
inline void DontDestroyOnLoad(GameObject& object) { Runtime::Current().DontDestroyOnLoad(object); }

}  // namespace engine
