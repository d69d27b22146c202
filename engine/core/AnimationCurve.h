#pragma once
// A keyed cubic Hermite curve. Outside its keys it holds the first or last value.
#include <vector>

namespace engine {

class FieldVisitor;

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
  void Fields(FieldVisitor& v);
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // Straight line through two points, tangents equal to its slope.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Keys with zero tangents at each end.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;
  // Keeps the keys sorted by time; returns the new key's index.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  void MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);
  // Sets the tangents of key `index` from its neighbours (a smooth curve through the keys).
  void SmoothTangents(int index);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }

  void Fields(FieldVisitor& v);

 private:
  void Sort();
  std::vector<Keyframe> keys_;
};

}  // namespace engine
