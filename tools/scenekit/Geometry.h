#pragma once
// Small value types the generators lay content out with (metres, degrees). Left-handed,
// Y up, Z forward, X right: the right of a heading (dx, dz) on the ground is (dz, -dx).
#include <cmath>

namespace scenekit {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3&) const = default;
};

inline float Length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline Vec3 Normalized(const Vec3& v) {
  const float l = Length(v);
  return l > 0 ? v * (1.0f / l) : Vec3{};
}
// Right-hand side of a ground heading.
inline Vec3 RightOf(const Vec3& heading) { return {heading.z, 0, -heading.x}; }
// Yaw in degrees (about +Y) that turns +Z onto the ground heading.
inline float YawOf(const Vec3& heading) {
  return std::atan2(heading.x, heading.z) * 57.29577951f;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle on the ground (x, z).
struct Rect {
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  float Width() const { return maxX - minX; }
  float Depth() const { return maxZ - minZ; }
  float CenterX() const { return (minX + maxX) * 0.5f; }
  float CenterZ() const { return (minZ + maxZ) * 0.5f; }
  Rect Inset(float d) const { return {minX + d, minZ + d, maxX - d, maxZ - d}; }
  bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

}  // namespace scenekit
