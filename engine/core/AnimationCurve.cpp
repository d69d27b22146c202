/*
 * Evaluates a piecewise cubic through keys sorted by time and edits those keys. The binary
 * searches in evaluation and insertion rely on that order, so construction, moving a key and
 * loading end in a sort, while insertion picks a position that keeps it. Adding by time and value
 * also recomputes nearby tangents; the other edits leave the neighbours' tangents alone.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace engine {

void Keyframe::Fields(FieldVisitor& v) {
  FIELD(v, time);
  FIELD(v, value);
  FIELD(v, inTangent);
  FIELD(v, outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two points at the same time have no finite slope, so 0 stands in for the division by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::Sort() {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  // NaN fails every comparison below, so it is settled here: NaN and minus infinity give the first
  // value, plus infinity the last.
  if (!std::isfinite(time)) return std::isnan(time) ? keys_.front().value : (time > 0 ? keys_.back().value : keys_.front().value);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  // `time` now lies strictly between the first and last key, so `it` is neither begin nor end and
  // both neighbours exist.
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  const float dt = b.time - a.time;
  if (dt <= 0.f) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time, hence the factor `dt`. With zero tangents, keys (0, 0)
  // and (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and a result of 1.5625.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(float time, float value) {
  Keyframe k{time, value, 0, 0};
  const int index = AddKey(k);
  SmoothTangents(index);
  // The neighbours' slopes depend on the new key too, so tangents set on them earlier are
  // overwritten.
  if (index > 0) SmoothTangents(index - 1);
  if (index + 1 < Length()) SmoothTangents(index + 1);
  return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // A key with a time already present goes after the existing ones.
  const auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  return static_cast<int>(keys_.insert(it, key) - keys_.begin());
}

void AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= Length()) return;
  keys_[index] = key;
  // The sort can shift the key, so `index` may name a different key afterwards.
  Sort();
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index) {
  if (index < 0 || index >= Length()) return;
  Keyframe& k = keys_[index];
  float slope = 0.f;
  // An inner key takes the slope between its two neighbours, an end key that of its single
  // segment; a lone key or equal times give 0.
  if (index > 0 && index + 1 < Length()) {
    const Keyframe& p = keys_[index - 1];
    const Keyframe& n = keys_[index + 1];
    if (n.time > p.time) slope = (n.value - p.value) / (n.time - p.time);
  } else if (Length() > 1) {
    const Keyframe& p = keys_[index > 0 ? index - 1 : 0];
    const Keyframe& n = keys_[index > 0 ? index : 1];
    if (n.time > p.time) slope = (n.value - p.value) / (n.time - p.time);
  }
  k.inTangent = k.outTangent = slope;
}

void AnimationCurve::Fields(FieldVisitor& v) {
  Field(v, "keys", keys_);
  if (v.IsLoading()) Sort();
}

}  // namespace engine
