#pragma once
// The layout of a UI element relative to its parent's rectangle. Anchors are
// fractions of the parent rectangle; the element's pivot sits at the point
// between its anchors (by pivot) plus anchoredPosition; its size is the
// distance between the anchors plus sizeDelta. Position, rotation and scale
// live in the object's engine Transform, whose local position this keeps in
// step: moving the Transform directly moves the element, and a change of the
// parent's size (a new screen size) moves it with its anchors.
#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform final : public Component {
  ENGINE_COMPONENT(RectTransform)

 public:
  // The object's rectangle, found by type name: layout asks this for every element
  // several times a frame, and a cast per component costs far more.
  static RectTransform* Of(const GameObject& object);

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;
  // Each setter keeps the other values and moves the element at once.
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);

  // The rectangle in this element's own space (its pivot at the origin).
  Rect rect() const;
  RectTransform* ParentRect() const;
  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  // Under a screen-space canvas world space is screen pixels.
  std::array<Vec3, 4> WorldCorners() const;
  // Follows a size change of the parent: called top-down by the layout pass.
  void ApplyLayout();

  // Where a ray meets this element's plane, in its local space; false when the
  // ray runs parallel to the plane or points away from it.
  bool RayToLocalPoint(const Vec3& origin, const Vec3& direction, Vec2& local) const;
  // Screen-space canvases: screen pixels (origin lower left) to local and back.
  bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
  Vec2 LocalPointToScreenPoint(Vec2 local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

 private:
  Vec2 AnchorReference() const;
  Vec2 Size() const;
  void PlaceAt(Vec2 anchoredPosition);

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100.f};
  // The parent's rectangle, looked up again when the parent changes.
  mutable Ref<RectTransform> parentRect_;
  mutable const Transform* parentRectOf_ = nullptr;
  Vec2 anchoredPositionField_{0.f};  // last placed (or loaded) value, applied when the element wakes
  Vec2 placedReference_{0.f};        // anchor reference the local position was last set from
  bool placed_ = false;              // the local position follows anchoredPositionField_
};

}  // namespace engine
