#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int Axis(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
}  // namespace

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  FIELD(v, fillRect);
  FIELD(v, handleRect);
  FIELD(v, direction);
  Field(v, "minValue", minValue_);
  Field(v, "maxValue", maxValue_);
  Field(v, "wholeNumbers", wholeNumbers_);
  Field(v, "value", value_);
  FIELD(v, onValueChanged);
  if (v.IsLoading()) value_ = Clamped(value_);
}

void Slider::OnEnable() { UpdateVisuals(); }

float Slider::Clamped(float v) const {
  if (std::isnan(v)) v = minValue_;
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::nearbyint(v) : v;
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  const float next = Clamped(v);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 0.f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.f, 1.f)); }

void Slider::UpdateVisuals() {
  const int axis = Axis(direction);
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 lo(0.f), hi(1.f);
    if (Reversed(direction)) {
      lo[axis] = 1.f - n;
    } else {
      hi[axis] = n;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 lo(0.f), hi(1.f);
    lo[axis] = hi[axis] = Reversed(direction) ? 1.f - n : n;
    handle->SetAnchors(lo, hi);
  }
}

RectTransform* Slider::Track() const {
  RectTransform* track = nullptr;
  if (handleRect) track = handleRect->ParentRect();
  if (track == nullptr && fillRect) track = fillRect->ParentRect();
  if (track == nullptr) track = GetComponent<RectTransform>();
  return track;
}

Vec2 Slider::ScreenPointOf(float normalized) const {
  const RectTransform* track = Track();
  if (track == nullptr) return Vec2(0.f);
  const Rect r = track->rect();
  const int axis = Axis(direction);
  float n = std::clamp(normalized, 0.f, 1.f);
  if (Reversed(direction)) n = 1.f - n;
  Vec2 local = r.Center();
  local[axis] = r.Min()[axis] + r.Size()[axis] * n;
  return track->LocalPointToScreenPoint(local);
}

void Slider::FollowPointer(const PointerEventData& data) {
  RectTransform* track = Track();
  Vec2 local;
  if (track == nullptr || !track->ScreenPointToLocalPoint(data.position, local)) return;
  const Rect r = track->rect();
  const int axis = Axis(direction);
  if (r.Size()[axis] <= 0.f) return;
  float n = std::clamp((local[axis] - r.Min()[axis]) / r.Size()[axis], 0.f, 1.f);
  if (Reversed(direction)) n = 1.f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(data);
}

// Sliders follow the finger from the first pixel, not after the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace engine
