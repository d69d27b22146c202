#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool Reversed(ScrollbarDirection d) {
  return d == ScrollbarDirection::RightToLeft || d == ScrollbarDirection::TopToBottom;
}
int Axis(ScrollbarDirection d) {
  return d == ScrollbarDirection::LeftToRight || d == ScrollbarDirection::RightToLeft ? 0 : 1;
}
float Clamp01OrZero(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
}  // namespace

void Scrollbar::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  FIELD(v, handleRect);
  FIELD(v, direction);
  Field(v, "value", value_);
  Field(v, "size", size_);
  FIELD(v, onValueChanged);
  if (v.IsLoading()) {
    value_ = Clamp01OrZero(value_);
    size_ = Clamp01OrZero(size_);
  }
}

void Scrollbar::OnEnable() { UpdateVisuals(); }

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
  const float next = Clamp01OrZero(v);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
  size_ = Clamp01OrZero(s);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (handle == nullptr) return;
  const int axis = Axis(direction);
  const float start = (Reversed(direction) ? 1.f - value_ : value_) * (1.f - size_);
  Vec2 lo(0.f), hi(1.f);
  lo[axis] = start;
  hi[axis] = start + size_;
  handle->SetAnchors(lo, hi);
}

void Scrollbar::FollowPointer(const PointerEventData& data) {
  RectTransform* track = handleRect ? handleRect->ParentRect() : nullptr;
  if (track == nullptr) track = GetComponent<RectTransform>();
  Vec2 local;
  if (track == nullptr || !track->ScreenPointToLocalPoint(data.position, local)) return;
  const Rect r = track->rect();
  const int axis = Axis(direction);
  const float free = r.Size()[axis] * (1.f - size_);
  if (free <= 0.f) return;
  // The handle's centre follows the pointer.
  float n = (local[axis] - r.Min()[axis] - r.Size()[axis] * size_ * 0.5f) / free;
  n = std::clamp(n, 0.f, 1.f);
  SetValue(Reversed(direction) ? 1.f - n : n);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(data);
}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(data);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace engine
