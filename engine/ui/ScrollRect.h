#pragma once
// A scroll view: dragging moves `content` inside `viewport` (this element when
// unset) along the enabled axes. Clamped movement keeps the content covering
// the viewport; content smaller than the viewport stays at its top left.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class MovementType { Unrestricted, Clamped };

class ScrollRect : public Component, public IDragHandler {
  ENGINE_COMPONENT(ScrollRect)

 public:
  void Fields(FieldVisitor& v) override;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;

  // 0..1 per axis: (0, 0) shows the content's lower-left end, (1, 1) its upper-right.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // Scrolls so that `item`'s centre sits as near the viewport's centre as the content allows.
  void CenterOn(const RectTransform& item);
  // Moves the content by `delta` in the viewport's units, then clamps.
  void ScrollBy(Vec2 delta);

  void OnDrag(PointerEventData& data) override;

 private:
  RectTransform* View() const;
  // Content bounds in the viewport's space.
  Rect ContentBounds() const;
  void Clamp();
  // Moves `c` by `delta` in `view`'s units, without clamping.
  static void MoveContent(RectTransform& c, const RectTransform& view, Vec2 delta);
};

}  // namespace engine
