#pragma once
// Fades and gates a whole UI subtree: alpha multiplies down the tree;
// interactable false makes every selectable inside non-interactable;
// blocksRaycasts false lets pointers pass through to what lies below.
// ignoreParentGroups stops the walk at this group.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  void Fields(FieldVisitor& v) override;

  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct Effect {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of the enabled groups on `object` and its ancestors.
  static Effect For(const GameObject& object);
  // The enabled groups of one object, combined; `stop` tells whether one ignores parent groups.
  static Effect Own(const GameObject& object, bool& stop);
};

}  // namespace engine
