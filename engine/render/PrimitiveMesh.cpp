/*
 * Builds the default shapes as meshes from a few shared pieces. Each shape function fills a
 * Builder with vertices and triangle indices and hands them over through Finish; the round ones
 * describe their outline as rings that Revolve sweeps about Y. Triangles run clockwise as seen
 * from the front throughout, so a change of vertex order turns a face inside out. Get keeps one
 * mesh per type, while Build makes a fresh one at each call.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

struct Builder {
  std::vector<Vec3> v;
  std::vector<Vec3> n;
  std::vector<Vec2> uv;
  std::vector<uint32_t> t;

  // The vertex lists grow together, so the returned index is valid in all three.
  uint32_t Add(const Vec3& p, const Vec3& normal, const Vec2& coord) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(coord);
    return static_cast<uint32_t>(v.size() - 1);
  }
  // Corners a, b, c, d clockwise as seen from the front.
  void QuadIndices(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { t.insert(t.end(), {a, b, c, a, c, d}); }

  // Moves the lists out, so a Builder serves for one mesh.
  std::shared_ptr<Mesh> Finish(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(name);
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    // The second uv repeats the first, so a baked lightmap can be laid on a primitive.
    mesh->SetUv2(uv);
    // Moved from only after the second uv has been set from the same list.
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateBounds();
    return mesh;
  }
};

std::shared_ptr<Mesh> Box() {
  Builder b;
  // Each face: outward normal, and the face's right and up as seen from outside.
  const std::array<std::array<Vec3, 3>, 6> faces = {{
      {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 1, 0)},
      {Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 1, 0)},
      {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)},
      {Vec3(-1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0)},
      {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)},
      {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, -1)},
  }};
  // Faces share no vertices, which keeps the edges hard: 6 * 4 = 24 vertices. For the first face c
  // is (0, 0, -0.5), so its first corner is (-0.5, -0.5, -0.5).
  for (const auto& [normal, right, up] : faces) {
    const Vec3 c = normal * 0.5f;
    const uint32_t a = b.Add(c - right * 0.5f - up * 0.5f, normal, {0, 0});
    const uint32_t bb = b.Add(c - right * 0.5f + up * 0.5f, normal, {0, 1});
    const uint32_t cc = b.Add(c + right * 0.5f + up * 0.5f, normal, {1, 1});
    const uint32_t d = b.Add(c + right * 0.5f - up * 0.5f, normal, {1, 0});
    b.QuadIndices(a, bb, cc, d);
  }
  return b.Finish("Cube");
}

// A surface of revolution about Y from a profile of (radius, height, normal) rings.
struct Ring {
  float radius;
  float y;
  Vec2 normal;  // (radial, up)
  float v;
};

// Expects the rings bottom to top. Each ring gets segments + 1 vertices: the last lies on the
// first but has u = 1 instead of 0, so the texture doesn't run backwards across the seam.
void Revolve(Builder& b, const std::vector<Ring>& rings, int segments) {
  // Indices start after whatever the builder already holds.
  const uint32_t base = static_cast<uint32_t>(b.v.size());
  for (const Ring& ring : rings) {
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float angle = u * 2.f * math::kPi;
      const Vec3 radial(std::sin(angle), 0.f, std::cos(angle));
      b.Add(radial * ring.radius + Vec3(0, ring.y, 0),
            math::Normalized(radial * ring.normal.x + Vec3(0, ring.normal.y, 0)), {u, ring.v});
    }
  }
  const uint32_t stride = static_cast<uint32_t>(segments + 1);
  // Written as r + 1 < size because size - 1 would wrap for an empty list.
  for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      const uint32_t lo = base + r * stride + s, hi = lo + stride;
      // Seen from outside the angle grows to the left, so clockwise runs lo, lo+1, hi+1, hi.
      b.QuadIndices(lo, lo + 1, hi + 1, hi);
    }
  }
}

// Gives steps + 1 rings from the bottom up: phi runs from -90 to 0 degrees for the lower half and
// from 0 to 90 for the upper. v stays 0 until SetV has run over the complete outline.
std::vector<Ring> Hemisphere(float radius, float centreY, bool top, int steps) {
  std::vector<Ring> rings;
  for (int i = 0; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    const float phi = top ? f * math::kPi * 0.5f : -math::kPi * 0.5f + f * math::kPi * 0.5f;
    rings.push_back({radius * std::cos(phi), centreY + radius * std::sin(phi), {std::cos(phi), std::sin(phi)}, 0});
  }
  return rings;
}

// Spreads v by height and needs at least one ring. The capsule runs from -1 to 1, so its ring at y
// = 0.5 gets 1.5 / 2 = 0.75.
void SetV(std::vector<Ring>& rings) {
  const float lo = rings.front().y, hi = rings.back().y;
  for (auto& r : rings) r.v = hi > lo ? (r.y - lo) / (hi - lo) : 0.f;
}

// A fan round a centre vertex. The rim has vertices of its own, since its normals point along Y
// and those of the side point outwards.
void Cap(Builder& b, float y, float radius, bool up, int segments) {
  const Vec3 n(0, up ? 1.f : -1.f, 0);
  const uint32_t centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
  const uint32_t first = static_cast<uint32_t>(b.v.size());
  for (int s = 0; s <= segments; ++s) {
    const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2.f * math::kPi;
    b.Add({std::sin(angle) * radius, y, std::cos(angle) * radius}, n,
          {0.5f + std::sin(angle) * 0.5f, 0.5f + std::cos(angle) * 0.5f});
  }
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
    // From above, growing angle turns clockwise.
    if (up)
      b.t.insert(b.t.end(), {centre, first + s, first + s + 1});
    else
      b.t.insert(b.t.end(), {centre, first + s + 1, first + s});
  }
}

constexpr int kSegments = 24;

std::shared_ptr<Mesh> Sphere() {
  Builder b;
  std::vector<Ring> rings = Hemisphere(0.5f, 0.f, false, 8);
  std::vector<Ring> top = Hemisphere(0.5f, 0.f, true, 8);
  // Both halves contain the equator, so the upper one is added without its first ring: 9 + 8 = 17
  // rings.
  rings.insert(rings.end(), top.begin() + 1, top.end());
  SetV(rings);
  Revolve(b, rings, kSegments);
  return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Cylinder() {
  Builder b;
  Revolve(b, {{0.5f, -1.f, {1, 0}, 0}, {0.5f, 1.f, {1, 0}, 1}}, kSegments);
  Cap(b, 1.f, 0.5f, true, kSegments);
  Cap(b, -1.f, 0.5f, false, kSegments);
  return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Capsule() {
  Builder b;
  std::vector<Ring> rings = Hemisphere(0.5f, -0.5f, false, 6);
  std::vector<Ring> top = Hemisphere(0.5f, 0.5f, true, 6);
  // Here both equators stay, at y = -0.5 and y = 0.5; the strip between them is the straight side.
  rings.insert(rings.end(), top.begin(), top.end());
  SetV(rings);
  Revolve(b, rings, kSegments);
  return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Plane() {
  Builder b;
  constexpr int kCells = 10;
  for (int z = 0; z <= kCells; ++z)
    for (int x = 0; x <= kCells; ++x)
      b.Add({static_cast<float>(x) - 5.f, 0.f, static_cast<float>(z) - 5.f}, {0, 1, 0},
            {static_cast<float>(x) / kCells, static_cast<float>(z) / kCells});
  for (uint32_t z = 0; z < kCells; ++z)
    for (uint32_t x = 0; x < kCells; ++x) {
      // Rows are 11 vertices long. Cell x = 2, z = 1 gives a = 13 and the corners 13, 24, 25, 14.
      const uint32_t a = z * (kCells + 1) + x;
      b.QuadIndices(a, a + kCells + 1, a + kCells + 2, a + 1);
    }
  return b.Finish("Plane");
}

std::shared_ptr<Mesh> Quad() {
  Builder b;
  const Vec3 n(0, 0, -1);
  const uint32_t a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
  const uint32_t bb = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
  const uint32_t c = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
  const uint32_t d = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
  b.QuadIndices(a, bb, c, d);
  return b.Finish("Quad");
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Build(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box: return Box();
    case PrimitiveType::Sphere: return Sphere();
    case PrimitiveType::Cylinder: return Cylinder();
    case PrimitiveType::Capsule: return Capsule();
    case PrimitiveType::Plane: return Plane();
    case PrimitiveType::Quad: return Quad();
  }
  // Reached for a value outside the enum.
  return nullptr;
}

std::shared_ptr<Mesh> PrimitiveMesh::Get(PrimitiveType type) {
  static std::array<std::shared_ptr<Mesh>, 6> cache;
  // The enum value is the index, so a new PrimitiveType needs a larger cache as well as a case in
  // Build.
  auto& slot = cache[static_cast<size_t>(type)];
  if (!slot) slot = Build(type);
  return slot;
}

// Matches case exactly. "Cube" and "Box" give the same mesh, which is named "Cube".
std::shared_ptr<Mesh> PrimitiveMesh::ByName(std::string_view name) {
  if (name == "Cube" || name == "Box") return Get(PrimitiveType::Box);
  if (name == "Sphere") return Get(PrimitiveType::Sphere);
  if (name == "Cylinder") return Get(PrimitiveType::Cylinder);
  if (name == "Capsule") return Get(PrimitiveType::Capsule);
  if (name == "Plane") return Get(PrimitiveType::Plane);
  if (name == "Quad") return Get(PrimitiveType::Quad);
  return nullptr;
}

}  // namespace engine
