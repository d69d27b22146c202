/*
 * Scalar, vector and quaternion helpers on top of glm. Angles are degrees at the interface and
 * become radians only around the trigonometric calls. Directions too short to normalize become the
 * zero vector, which the rotation builders test for and answer with the identity. Quaternions are
 * built with w first.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Color Lerp(const Color& a, const Color& b, float t) {
  t = math::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

float InverseLerp(float a, float b, float v) {
  // Avoids dividing by zero. A reversed range works too: a=10, b=0, v=2.5 gives 0.75.
  if (a == b) return 0.f;
  return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
  if (length == 0.f) return 0.f;
  // floor, unlike fmod, wraps negatives upward: -30 with length 360 gives 330. The clamp catches
  // rounding just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  // Folds the second half back: t=7 with length 5 gives 5 - |7 - 5| = 3.
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.f);
  // Takes the shorter way round: from 10 to 350 is 340, so -20. Exactly 180 stays positive.
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Returns the target as given, not current + delta, which may differ by a full turn: from 350 to
  // 10 with a step of 30 gives 10, but with a step of 5 gives 355.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float len = Magnitude(d);
  if (len <= maxDelta || len == 0.f) return target;
  return current + d / len * maxDelta;
}

// Follows a critically damped spring. The caller keeps `velocity` between calls, as it carries the
// motion from one step to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x; for x=1 it gives 1/2.715, about 0.368.
  const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // Limiting the change moves the working target closer, so originalTo keeps the real one for the
  // overshoot test.
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTo - current > 0.f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0.f ? (output - originalTo) / deltaTime : 0.f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
  // Swaps the target for its nearest equivalent, so 350 to 10 runs towards 370 and the result may
  // pass 360.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  Vec3 out;
  // Each axis is damped alone, so maxSpeed limits each component and not the length of the vector.
  for (int i = 0; i < 3; ++i) out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
  return out;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.f * t * t * t + 3.f * t * t;
  return to * t + from * (1.f - t);
}

bool Approximately(float a, float b) {
  // The tolerance grows with the values, about 0.001 at 1000. The tiny floor lets zero equal zero
  // under the strict comparison.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-37f);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
float Round(float v) { return std::nearbyint(v); }
float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }

float Magnitude(const Vec3& v) { return std::sqrt(glm::dot(v, v)); }
float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
Vec3 Normalized(const Vec3& v) {
  const float len = Magnitude(v);
  return len > kEpsilon ? v / len : Vec3(0.f);
}
float Distance(const Vec3& a, const Vec3& b) { return Magnitude(a - b); }
float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }

float Angle(const Vec3& from, const Vec3& to) {
  const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denom < 1e-15f) return 0.f;
  // Rounding can push the cosine slightly past 1, where acos would return NaN.
  return std::acos(Clamp(Dot(from, to) / denom, -1.f, 1.f)) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float unsignedAngle = Angle(from, to);
  return Dot(axis, Cross(from, to)) < 0.f ? -unsignedAngle : unsignedAngle;
}

Vec3 Project(const Vec3& v, const Vec3& onNormal) {
  const float sqr = SqrMagnitude(onNormal);
  if (sqr < 1e-15f) return Vec3(0.f);
  // Dividing by the squared length means onNormal need not be a unit vector.
  return onNormal * (Dot(v, onNormal) / sqr);
}
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }
Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  const float len = Magnitude(v);
  return len > maxLength && len > 0.f ? v / len * maxLength : v;
}
Vec3 Scale(const Vec3& a, const Vec3& b) { return a * b; }
// Needs a unit normal, since nothing here divides by its length.
Vec3 Reflect(const Vec3& direction, const Vec3& normal) { return direction - 2.f * Dot(normal, direction) * normal; }

Quat Identity() { return Quat(1, 0, 0, 0); }

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 n = Normalized(axis);
  if (SqrMagnitude(n) == 0.f) return Identity();
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat Euler(const Vec3& degrees) {
  // The rightmost factor acts first: Z, then X, then Y. ToEuler relies on this order.
  return AngleAxis(degrees.y, Up()) * AngleAxis(degrees.x, Right()) * AngleAxis(degrees.z, Forward());
}

namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0.f) d += 360.f;
  // Adding 360 to a tiny negative can round to exactly 360, which must become 0.
  if (d >= 360.f) d -= 360.f;
  return d;
}
}  // namespace

Vec3 ToEuler(const Quat& qIn) {
  // R = Ry * Rx * Rz; read X from the third row's Y term, then Y and Z.
  const Quat q = Normalize(qIn);
  const glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
  const float sinX = Clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sinX);
  float y, z;
  // Close to 90 degrees of pitch (from about 89.2) both atan2 arguments for yaw shrink towards
  // zero and stop being reliable.
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = Normalized(forward);
  if (SqrMagnitude(f) == 0.f) return Identity();
  Vec3 r = Cross(up, f);
  if (SqrMagnitude(r) < 1e-12f) {
    // Forward parallel to up: pick any perpendicular right.
    r = Cross(std::fabs(f.y) < 0.99f ? Up() : Forward(), f);
  }
  r = Normalized(r);
  const Vec3 u = Cross(f, r);
  glm::mat3 m;
  // The columns are the images of the X, Y and Z axes, so Z ends up along `forward`, and `up` only
  // steers the roll.
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return Normalize(glm::quat_cast(m));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  if (SqrMagnitude(a) == 0.f || SqrMagnitude(b) == 0.f) return Identity();
  const float d = Dot(a, b);
  if (d >= 1.f - 1e-6f) return Identity();
  // For opposite directions the cross product and 1 + d both vanish, so a half turn about any
  // perpendicular axis is used. Right fails as a helper when `a` lies along it, hence Up.
  if (d <= -1.f + 1e-6f) {
    Vec3 axis = Cross(Right(), a);
    if (SqrMagnitude(axis) < 1e-6f) axis = Cross(Up(), a);
    return AngleAxis(180.f, axis);
  }
  const Vec3 axis = Cross(a, b);
  // 1 + cosine with the cross product is a multiple of the half-angle quaternion, so normalizing
  // is enough and no trigonometry is needed.
  return Normalize(Quat(1.f + d, axis.x, axis.y, axis.z));
}

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  const float d = std::min(std::fabs(glm::dot(Normalize(a), Normalize(b))), 1.f);
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return Normalize(glm::slerp(a, b, Clamp01(t))); }

Quat Lerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  // Flips b when needed to blend along the shorter arc.
  const Quat bb = glm::dot(a, b) < 0.f ? -b : b;
  return Normalize(Quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Angle reports 0 below roughly 0.16 degrees, so this snaps to the end and avoids the division.
  // Otherwise 30 of 90 degrees gives a fraction of 1/3.
  if (angle == 0.f) return to;
  return glm::slerp(Normalize(from), Normalize(to), std::min(1.f, maxDegrees / angle));
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }

Quat Normalize(const Quat& q) {
  const float len = std::sqrt(glm::dot(q, q));
  // NaN fails the `<` test, so the second check is needed to catch it.
  if (len < 1e-12f || !std::isfinite(len)) return Identity();
  return q / len;
}

bool IsFinite(float v) { return std::isfinite(v); }
bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace math
}  // namespace engine
