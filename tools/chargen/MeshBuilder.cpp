/*
 * Turns simple solids into flat-shaded, skinned triangles appended to the caller's mesh. Tube, Box
 * and Ellipsoid work out corner points and pass them to Triangle, which settles the winding and
 * writes the vertices. Rigid and Blend make the functions Triangle calls at each corner for its
 * bone weights.
 */
#include "tools/chargen/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace chargen {

MeshBuilder::Weigh MeshBuilder::Rigid(int bone) {
  return [bone](const glm::vec3&) {
    SkinWeight w;
    w.bones[0] = bone;
    return w;
  };
}

// Projects the corner onto a-b, so t is 0 at a and 1 at b. The bone's own weight is one half at a
// and reaches 1 at t = share; the parent takes the rest. With share 0.4, t = 0.2 gives 0.75 and
// 0.25.
MeshBuilder::Weigh MeshBuilder::Blend(int parent, int bone, glm::vec3 a, glm::vec3 b, float share) {
  return [=](const glm::vec3& p) {
    const glm::vec3 axis = b - a;
    const float length2 = glm::dot(axis, axis);
    const float t = length2 > 0 ? glm::dot(p - a, axis) / length2 : 1.f;
    const float own = share > 0 ? std::clamp(0.5f + 0.5f * t / share, 0.5f, 1.f) : 1.f;
    SkinWeight w;
    w.bones[0] = bone;
    w.weights[0] = own;
    w.bones[1] = parent;
    w.weights[1] = 1.f - own;
    return w;
  };
}

// `inside` must lie behind the face, since it alone decides which way is out; callers may pass the
// corners in either order.
void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside, glm::vec4 color,
                           const Weigh& weigh) {
  glm::vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  // A triangle without area has no normal to divide out, so it is dropped before anything is
  // written.
  if (length < 1e-9f) return;
  n /= length;
  // Clockwise as seen from outside, the engine's front face.
  if (glm::dot(n, (a + b + c) / 3.f - inside) < 0) {
    std::swap(b, c);
    n = -n;
  }
  for (const glm::vec3& p : {a, b, c}) {
    // The index is the vertex count before this corner is added, so it has to be taken ahead of
    // the push to positions.
    out_.indices.push_back(static_cast<uint32_t>(out_.positions.size()));
    out_.positions.push_back(p);
    out_.normals.push_back(n);
    out_.colors.push_back(color);
    out_.weights.push_back(weigh(p));
  }
}

// `a` and `b` must differ and `side` must not run along the axis, or the normalised directions are
// undefined.
void MeshBuilder::Tube(glm::vec3 a, glm::vec3 b, glm::vec2 ra, glm::vec2 rb, glm::vec3 side, int sides,
                       glm::vec4 color, const Weigh& weigh) {
  const glm::vec3 axis = glm::normalize(b - a);
  const glm::vec3 u = glm::normalize(side - axis * glm::dot(side, axis));
  const glm::vec3 v = glm::cross(axis, u);
  const glm::vec3 mid = (a + b) * 0.5f;
  std::vector<glm::vec3> ringA, ringB;
  for (int i = 0; i < sides; ++i) {
    // The half step turns flats, not edges, towards `side` when there are four sides: corners fall
    // at 45, 135, 225 and 315 degrees.
    const float t = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    ringA.push_back(a + u * (std::cos(t) * ra.x) + v * (std::sin(t) * ra.y));
    ringB.push_back(b + u * (std::cos(t) * rb.x) + v * (std::sin(t) * rb.y));
  }
  for (int i = 0; i < sides; ++i) {
    const auto j = static_cast<size_t>((i + 1) % sides), k = static_cast<size_t>(i);
    Triangle(ringA[k], ringB[k], ringB[j], mid, color, weigh);
    Triangle(ringA[k], ringB[j], ringA[j], mid, color, weigh);
    Triangle(a, ringA[k], ringA[j], mid, color, weigh);
    Triangle(b, ringB[j], ringB[k], mid, color, weigh);
  }
}

void MeshBuilder::Box(glm::vec3 center, glm::vec3 half, glm::vec4 color, const Weigh& weigh) {
  const auto corner = [&](int i) {
    return center + glm::vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
  };
  // Corner numbers are bits (1 is +x, 2 is +y, 4 is +z), and each row walks round its face so that
  // corners 0 and 2 of the row form a diagonal.
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : faces) {
    Triangle(corner(f[0]), corner(f[1]), corner(f[2]), center, color, weigh);
    Triangle(corner(f[0]), corner(f[2]), corner(f[3]), center, color, weigh);
  }
}

// Longitude 0 points along +z. A band that stops short of a pole is left open there, as no cap is
// added.
void MeshBuilder::Ellipsoid(glm::vec3 center, glm::vec3 radii, int slices, int stacks, glm::vec4 color,
                            const Weigh& weigh, float fromLatitude, float toLatitude) {
  const auto point = [&](int slice, float latitude) {
    const float lon = 6.2831853f * static_cast<float>(slice) / static_cast<float>(slices);
    const float lat = latitude * 0.01745329f;
    return center + glm::vec3(std::cos(lat) * std::sin(lon) * radii.x, std::sin(lat) * radii.y,
                              std::cos(lat) * std::cos(lon) * radii.z);
  };
  for (int st = 0; st < stacks; ++st) {
    const float lat0 = fromLatitude + (toLatitude - fromLatitude) * static_cast<float>(st) / static_cast<float>(stacks);
    const float lat1 = fromLatitude + (toLatitude - fromLatitude) * static_cast<float>(st + 1) / static_cast<float>(stacks);
    for (int sl = 0; sl < slices; ++sl) {
      const glm::vec3 p00 = point(sl, lat0), p10 = point(sl + 1, lat0), p01 = point(sl, lat1), p11 = point(sl + 1, lat1);
      Triangle(p00, p01, p11, center, color, weigh);
      Triangle(p00, p11, p10, center, color, weigh);
    }
  }
}

}  // namespace chargen
