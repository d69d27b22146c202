/*
 * Turns a scene's static colliders into one world-space triangle list for the mesh bake. FromScene
 * filters objects by layer, activity and rigid body, then sends each collider to a helper for its
 * shape; boxes, spheres and capsules all end in AddBox, meshes and terrain go straight to
 * AddTriangle. AddTriangle is the gate to the vertex, index and walkable lists, which grow
 * together, and AddVertex keeps the bounds that the builder later uses to lay out its tiles.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {
namespace {

// The range test comes first because shifting by a negative count or by 32 and more is undefined;
// a layer outside 0..31 is in no mask.
bool InMask(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

// Walks from the object up through its parents, so a collider on a child of a moving body is left
// out as well. A disabled Rigidbody does not count, and its colliders are baked as static ones.
bool BelongsToBody(const GameObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent())
    if (const Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->Enabled()) return true;
  return false;
}

void AddMesh(NavGeometry& out, const MeshCollider& mesh, bool walkable) {
  const Mat4 m = mesh.transform().LocalToWorldMatrix();
  const auto& v = mesh.Vertices();
  const auto& t = mesh.Triangles();
  const int count = static_cast<int>(v.size());
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    // A triangle that points outside the vertex list is skipped alone; the rest of the mesh is
    // still added.
    if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || t[i] >= count || t[i + 1] >= count || t[i + 2] >= count) continue;
    auto world = [&](int k) { return Vec3(m * Vec4(v[static_cast<size_t>(k)], 1.f)); };
    out.AddTriangle(world(t[i]), world(t[i + 1]), world(t[i + 2]), walkable);
  }
}

void AddTerrain(NavGeometry& out, const TerrainCollider& terrain, bool walkable) {
  const TerrainData* data = terrain.terrainData.Get();
  // Two samples per side make the smallest cell, and the n - 1 divisions below would divide by
  // zero with one.
  if (data == nullptr || data->HeightmapResolution() < 2) return;
  const int n = data->HeightmapResolution();
  const Vec3 origin = terrain.transform().Position();
  // Samples sit on cell corners, so there is one cell fewer than samples: 5 samples over 100 m
  // give 4 cells of 25 m.
  const float sx = data->size.x / static_cast<float>(n - 1), sz = data->size.z / static_cast<float>(n - 1);
  auto at = [&](int x, int z) {
    return origin + Vec3(static_cast<float>(x) * sx, data->GetHeight(x, z), static_cast<float>(z) * sz);
  };
  for (int z = 0; z + 1 < n; ++z)
    for (int x = 0; x + 1 < n; ++x) {
      // Both halves of the cell are wound so that (b - a) x (c - a) points up, along z x x = +y;
      // wound the other way the ground would fail the builder's slope test.
      out.AddTriangle(at(x, z), at(x, z + 1), at(x + 1, z + 1), walkable);
      out.AddTriangle(at(x, z), at(x + 1, z + 1), at(x + 1, z), walkable);
    }
}

// Bounding box in world axes of a round collider: radius `r` around each end point.
void AddRound(NavGeometry& out, const Vec3& a, const Vec3& b, float r, bool walkable) {
  const Vec3 lo = glm::min(a, b) - Vec3(r), hi = glm::max(a, b) + Vec3(r);
  out.AddBox(Mat4(1.f), (lo + hi) * 0.5f, hi - lo, walkable);
}

// Absolute values keep a mirrored object's radius positive: scale (1, -3, 2) gives 3, so a sphere
// of radius 0.5 gets 1.5.
float MaxAxis(const Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

NavGeometry NavGeometry::FromScene(const Scene& scene, int layerMask, int obstacleLayers) {
  NavGeometry out;
  for (const auto& object : scene.Objects()) {
    if (!object->ActiveInHierarchy() || !InMask(layerMask, object->Layer())) continue;
    const std::vector<Collider*> colliders = object->GetComponents<Collider>();
    // Colliders are looked up before the walk through the parents, which objects without any can
    // skip.
    if (colliders.empty() || BelongsToBody(*object)) continue;
    const bool walkable = !InMask(obstacleLayers, object->Layer());
    const Transform& t = object->transform();
    for (const Collider* c : colliders) {
      if (!c->Enabled() || c->isTrigger) continue;
      if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
        out.AddBox(t.LocalToWorldMatrix(), box->center, box->size, walkable);
      } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(c)) {
        AddMesh(out, *mesh, walkable);
      } else if (const auto* terrain = dynamic_cast<const TerrainCollider*>(c)) {
        AddTerrain(out, *terrain, walkable);
      } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
        const Vec3 centre = t.TransformPoint(sphere->center);
        AddRound(out, centre, centre, sphere->radius * MaxAxis(t.LossyScale()), walkable);
      } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(c)) {
        const Vec3 scale = t.LossyScale();
        // Clamped because the value indexes a vector's three components here and below.
        const int axis = std::clamp(capsule->direction, 0, 2);
        Vec3 along(0.f);
        along[axis] = 1;
        float radial = 0;
        for (int i = 0; i < 3; ++i)
          if (i != axis) radial = std::max(radial, std::abs(scale[i]));
        const float r = capsule->radius * radial;
        // The height includes both round ends, so half is the distance from the centre to an end's
        // own centre: height 2 and radius 0.5 at scale 1 give 0.5. A capsule shorter than its
        // diameter gets 0 and becomes a sphere.
        const float half = std::max(capsule->height * std::abs(scale[axis]) * 0.5f - r, 0.f);
        const Vec3 centre = t.TransformPoint(capsule->center), dir = t.TransformDirection(along) * half;
        AddRound(out, centre - dir, centre + dir, r, walkable);
      }
    }
  }
  return out;
}

// Appends without looking for an equal vertex, so triangles share none. The first vertex sets both
// bounds; starting from the zero defaults would stretch them to the world origin.
int NavGeometry::AddVertex(const Vec3& v) {
  if (vertices_.empty()) {
    min_ = max_ = v;
  } else {
    min_ = glm::min(min_, v);
    max_ = glm::max(max_, v);
  }
  vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  return static_cast<int>(vertices_.size() / 3 - 1);
}

void NavGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool walkable) {
  // One NaN or infinity makes the whole sum non-finite, so a single test covers nine coordinates.
  // It must run before AddVertex, or the bad value would spoil the bounds and with them the tile
  // grid.
  if (!std::isfinite(a.x + a.y + a.z + b.x + b.y + b.z + c.x + c.y + c.z)) return;
  // A braced list is evaluated left to right, which keeps the corners in winding order.
  triangles_.insert(triangles_.end(), {AddVertex(a), AddVertex(b), AddVertex(c)});
  walkable_.push_back(walkable ? 1 : 0);
}

void NavGeometry::AddBox(const Mat4& localToWorld, const Vec3& center, const Vec3& size, bool walkable) {
  std::array<Vec3, 8> p;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the x, y and z side: i = 5 is (+0.5, -0.5, +0.5). kFaces below
    // relies on this numbering.
    const Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    p[static_cast<size_t>(i)] = Vec3(localToWorld * Vec4(center + corner * size, 1.f));
  }
  const Vec3 mid = Vec3(localToWorld * Vec4(center, 1.f));
  // Faces as corner index quads. Recast walks a face whose (b - a) x (c - a) points up, so
  // each triangle is wound to face away from the centre.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& f : kFaces) {
    const Vec3& a = p[static_cast<size_t>(f[0])];
    const Vec3& b = p[static_cast<size_t>(f[1])];
    const Vec3& c = p[static_cast<size_t>(f[2])];
    const Vec3& d = p[static_cast<size_t>(f[3])];
    // Compares the face normal with the direction from the box centre to the middle of the face. A
    // mirroring matrix reverses the winding, and then the other branch swaps the corners back.
    const bool outward = glm::dot(glm::cross(b - a, c - a), (a + c) * 0.5f - mid) >= 0;
    if (outward) {
      AddTriangle(a, b, c, walkable);
      AddTriangle(a, c, d, walkable);
    } else {
      AddTriangle(a, c, b, walkable);
      AddTriangle(a, d, c, walkable);
    }
  }
}

}  // namespace engine
