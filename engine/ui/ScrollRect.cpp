#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace engine {

void ScrollRect::Fields(FieldVisitor& v) {
  FIELD(v, content);
  FIELD(v, viewport);
  FIELD(v, horizontal);
  FIELD(v, vertical);
  FIELD(v, movementType);
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* view = viewport.Get()) return view;
  return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
  const RectTransform* view = View();
  Vec2 lo(1e30f), hi(-1e30f);
  for (const Vec3& corner : content->WorldCorners()) {
    const Vec3 local = view->transform().InverseTransformPoint(corner);
    lo = glm::min(lo, Vec2(local));
    hi = glm::max(hi, Vec2(local));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ScrollRect::ScrollBy(Vec2 delta) {
  RectTransform* c = content.Get();
  RectTransform* view = View();
  if (c == nullptr || view == nullptr) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  MoveContent(*c, *view, delta);
  Clamp();
}

void ScrollRect::MoveContent(RectTransform& c, const RectTransform& view, Vec2 delta) {
  // Viewport units to the content parent's units.
  const Transform* parent = c.transform().Parent();
  const Vec3 world = view.transform().TransformVector({delta, 0.f});
  const Vec3 moved = parent ? parent->InverseTransformVector(world) : world;
  c.SetAnchoredPosition(c.anchoredPosition() + Vec2(moved));
}

void ScrollRect::Clamp() {
  if (movementType != MovementType::Clamped || !content || View() == nullptr) return;
  const Rect view = View()->rect();
  const Rect bounds = ContentBounds();
  Vec2 offset(0.f);
  for (int axis = 0; axis < 2; ++axis) {
    const float viewLo = view.Min()[axis], viewHi = view.Max()[axis];
    const float lo = bounds.Min()[axis], hi = bounds.Max()[axis];
    if (hi - lo <= viewHi - viewLo) {
      // Smaller than the view: keep it at the left (x) or the top (y).
      offset[axis] = axis == 0 ? viewLo - lo : viewHi - hi;
    } else if (lo > viewLo) {
      offset[axis] = viewLo - lo;
    } else if (hi < viewHi) {
      offset[axis] = viewHi - hi;
    }
  }
  if (offset != Vec2(0.f)) MoveContent(*content, *View(), offset);
}

Vec2 ScrollRect::normalizedPosition() const {
  if (!content || View() == nullptr) return Vec2(0.f);
  const Rect view = View()->rect();
  const Rect bounds = ContentBounds();
  Vec2 result(0.f);
  for (int axis = 0; axis < 2; ++axis) {
    const float travel = bounds.Size()[axis] - view.Size()[axis];
    if (travel > 0) result[axis] = std::clamp((view.Min()[axis] - bounds.Min()[axis]) / travel, 0.f, 1.f);
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  if (!content || View() == nullptr) return;
  const Rect view = View()->rect();
  const Rect bounds = ContentBounds();
  Vec2 delta(0.f);
  for (int axis = 0; axis < 2; ++axis) {
    const float travel = bounds.Size()[axis] - view.Size()[axis];
    if (travel <= 0) continue;
    const float wantedLo = view.Min()[axis] - std::clamp(position[axis], 0.f, 1.f) * travel;
    delta[axis] = wantedLo - bounds.Min()[axis];
  }
  ScrollBy(delta);
}

void ScrollRect::CenterOn(const RectTransform& item) {
  RectTransform* view = View();
  if (!content || view == nullptr) return;
  const auto corners = item.WorldCorners();
  const Vec3 centre = view->transform().InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
  ScrollBy(view->rect().Center() - Vec2(centre));
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* view = View();
  Vec2 now, before;
  if (view == nullptr || !view->ScreenPointToLocalPoint(data.position, now) ||
      !view->ScreenPointToLocalPoint(data.position - data.delta, before)) {
    return;
  }
  ScrollBy(now - before);
}

}  // namespace engine
