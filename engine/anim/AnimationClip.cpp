/*
 * Turns a play time into a clip time, and a clip time into the pose of one track. WrapTime folds
 * the play time into the clip; Sample takes the key pair around that time from Find and blends the
 * channels the track has. Key indices come from the times, so Sample skips a channel whose key
 * count differs. Validate reports such tracks, and also times out of order, which would break the
 * binary search in Find.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoneTrack::Fields(FieldVisitor& v) {
  FIELD(v, path);
  FIELD(v, times);
  FIELD(v, positions);
  FIELD(v, rotations);
  FIELD(v, scales);
}

void PropertyCurve::Fields(FieldVisitor& v) {
  FIELD(v, path);
  FIELD(v, component);
  FIELD(v, field);
  FIELD(v, curve);
}

void ParameterCurve::Fields(FieldVisitor& v) {
  FIELD(v, parameter);
  FIELD(v, curve);
}

void AnimationEvent::Fields(FieldVisitor& v) {
  FIELD(v, time);
  FIELD(v, function);
  FIELD(v, stringParameter);
  FIELD(v, floatParameter);
  FIELD(v, intParameter);
}

void AnimationClip::Fields(FieldVisitor& v) {
  FIELD(v, length);
  FIELD(v, wrapMode);
  FIELD(v, tracks);
  FIELD(v, properties);
  FIELD(v, curves);
  FIELD(v, events);
}

// For a 2 s clip, play time 3.5 gives 2 with Once, 1.5 with Loop and 0.5 with PingPong.
float AnimationClip::WrapTime(float playTime) const {
  if (length <= 0.f) return 0.f;
  switch (wrapMode) {
    case ClipWrapMode::Once: return math::Clamp(playTime, 0.f, length);
    case ClipWrapMode::Loop: return math::Repeat(playTime, length);
    case ClipWrapMode::PingPong: return math::PingPong(playTime, length);
  }
  return 0.f;
}

namespace {

// The key pair around `t` and the fraction between them.
struct Span {
  size_t a = 0, b = 0;
  float f = 0;
};

Span Find(const std::vector<float>& times, float t) {
  const size_t n = times.size();
  if (n <= 1 || t <= times.front()) return {0, 0, 0};
  if (t >= times.back()) return {n - 1, n - 1, 0};
  // Here t lies strictly between the first and last key, so b is at least 1 and a valid index.
  // Times 0, 1, 3 with t = 1.5 give b = 2, a = 1 and f = 0.25.
  const size_t b = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  const size_t a = b - 1;
  const float span = times[b] - times[a];
  return {a, b, span > 0.f ? (t - times[a]) / span : 0.f};
}

}  // namespace

TrackSample AnimationClip::Sample(const BoneTrack& track, float t, const TrackSample& rest) {
  TrackSample out = rest;
  if (track.times.empty()) return out;
  const Span s = Find(track.times, t);
  if (track.positions.size() == track.times.size())
    out.position = track.positions[s.a] + (track.positions[s.b] - track.positions[s.a]) * s.f;
  if (track.rotations.size() == track.times.size()) {
    const Quat& qa = track.rotations[s.a];
    Quat qb = track.rotations[s.b];
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (glm::dot(qa, qb) < 0.f) qb = -qb;
    // Normalised lerp: for keys a frame apart it matches slerp, at a fraction of the cost.
    out.rotation = glm::normalize(qa * (1.f - s.f) + qb * s.f);
  }
  if (track.scales.size() == track.times.size())
    out.scale = track.scales[s.a] + (track.scales[s.b] - track.scales[s.a]) * s.f;
  return out;
}

int AnimationClip::RootTrack() const {
  for (size_t i = 0; i < tracks.size(); ++i)
    if (tracks[i].path.empty()) return static_cast<int>(i);
  return -1;
}

bool AnimationClip::Validate(std::string& error) const {
  // Written as a negated test so that NaN fails too.
  if (!(length >= 0.f) || !std::isfinite(length)) {
    error = "a length that is not a number of seconds";
    return false;
  }
  for (const BoneTrack& t : tracks) {
    const size_t n = t.times.size();
    const auto fits = [n](size_t channel) { return channel == 0 || channel == n; };
    if (!fits(t.positions.size()) || !fits(t.rotations.size()) || !fits(t.scales.size())) {
      error = "track '" + t.path + "' has keys without times";
      return false;
    }
    if (!std::is_sorted(t.times.begin(), t.times.end())) {
      error = "track '" + t.path + "' has times out of order";
      return false;
    }
  }
  return true;
}

}  // namespace engine
