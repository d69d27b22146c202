/*
 * Combines the fade and input gates that apply to a UI object by walking from it to the root. Own
 * merges the enabled groups on one object, and For folds those results together until a group asks
 * to ignore its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <cstring>

namespace engine {

void CanvasGroup::Fields(FieldVisitor& v) {
  FIELD(v, alpha);
  FIELD(v, interactable);
  FIELD(v, blocksRaycasts);
  FIELD(v, ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::Own(const GameObject& object, bool& stop) {
  Effect effect;
  stop = false;
  // Matched by type name (the class is final): far cheaper than a cast per component,
  // and this runs for every element each frame.
  for (const auto& component : object.Components()) {
    if (std::strcmp(component->TypeName(), kTypeName) != 0 || component->IsDestroyed()) continue;
    const auto& group = static_cast<const CanvasGroup&>(*component);
    if (!group.Enabled()) continue;
    effect.alpha *= group.alpha;
    effect.interactable = effect.interactable && group.interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && group.blocksRaycasts;
    // Does not end the loop: other groups on this same object still count.
    stop = stop || group.ignoreParentGroups;
  }
  return effect;
}

CanvasGroup::Effect CanvasGroup::For(const GameObject& object) {
  Effect effect;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
    bool stop = false;
    const Effect own = Own(t->gameObject(), stop);
    // A group of alpha 0.5 inside another of 0.5 gives 0.25.
    effect.alpha *= own.alpha;
    effect.interactable = effect.interactable && own.interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && own.blocksRaycasts;
    if (stop) break;
  }
  return effect;
}

}  // namespace engine
