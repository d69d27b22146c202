/*
 * Checks the mesh container and the built-in shapes on the CPU. A mesh takes vertices first and
 * then triangles that index them, for each submesh, and refuses indices that do not fit. The
 * shared convention is that a face is clockwise from its front, where cross(b - a, c - a) points
 * towards the viewer. The shape tests apply it to each primitive, comparing that product with the
 * stored normals.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

using namespace engine;

namespace {

// The vertices go in first, since SetTriangles refuses an index that has no vertex yet.
std::shared_ptr<Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  EXPECT_TRUE(mesh->SetTriangles({0, 1, 2}));
  return mesh;
}

}  // namespace

TEST(Mesh, RecalculatedNormalFacesTheSideThatSeesItClockwise) {
  // Seen from -Z (a camera looking along +Z), (0,0) → (0,1) → (1,0) runs clockwise.
  auto mesh = Triangle();
  // The edges are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0, -1).
  mesh->RecalculateNormals();
  for (const Vec3& n : mesh->Normals()) EXPECT_NEAR(n.z, -1.f, 1e-5f);
}

TEST(Mesh, RefusesTrianglesThatNameMissingVerticesOrAreIncomplete) {
  auto mesh = Triangle();
  // The version tells whether the mesh changed, so a refused call must leave it, and the old
  // triangles, as they were.
  const uint64_t version = mesh->Version();
  EXPECT_FALSE(mesh->SetTriangles({0, 1, 3}));
  EXPECT_FALSE(mesh->SetTriangles({0, 1}));
  // The indices are fine here, but the mesh has no submesh 4.
  EXPECT_FALSE(mesh->SetTriangles({0, 1, 2}, 4));
  EXPECT_EQ(mesh->Triangles(), (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(mesh->Version(), version);
}

TEST(Mesh, ShrinkingTheVerticesUnderTheTrianglesMakesItUndrawable) {
  auto mesh = Triangle();
  EXPECT_TRUE(mesh->IsDrawable());
  // The triangles are kept although indices 1 and 2 now have no vertex. Drawability follows the
  // present vertices, so putting three back is enough and the triangles need not be set again.
  mesh->SetVertices({{0, 0, 0}});
  EXPECT_FALSE(mesh->IsDrawable());
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  EXPECT_TRUE(mesh->IsDrawable());
}

TEST(Mesh, CloneIsIndependentOfItsSource) {
  auto shared = PrimitiveMesh::Build(PrimitiveType::Box);
  auto copy = shared->Clone();
  auto vertices = copy->Vertices();
  for (auto& v : vertices) v *= 2.f;
  copy->SetVertices(vertices);
  copy->RecalculateBounds();
  // Extents are half sizes: 0.5 for the unit box and 1 for the doubled copy.
  EXPECT_EQ(shared->GetBounds().extents, Vec3(0.5f));
  EXPECT_EQ(copy->GetBounds().extents, Vec3(1.f));
  EXPECT_EQ(shared->Vertices()[0] * 2.f, copy->Vertices()[0]);
}

TEST(Mesh, SubMeshesKeepTheirOwnTriangles) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  // Submesh 1 must exist before triangles can be set for it.
  mesh->SetSubMeshCount(2);
  EXPECT_TRUE(mesh->SetTriangles({0, 1, 2}, 0));
  EXPECT_TRUE(mesh->SetTriangles({1, 3, 2}, 1));
  EXPECT_EQ(mesh->Triangles(1), (std::vector<uint32_t>{1, 3, 2}));
  EXPECT_EQ(mesh->AllTriangles().size(), 6u);
  EXPECT_TRUE(mesh->Triangles(5).empty());
}

struct PrimitiveCase {
  PrimitiveType type;
  Vec3 size;
};

class PrimitiveShape : public ::testing::TestWithParam<PrimitiveCase> {};

// Runs once for each shape in the list below, with the full size its bounds should have.
TEST_P(PrimitiveShape, HasItsSizeAndOutwardClockwiseFaces) {
  auto mesh = PrimitiveMesh::Build(GetParam().type);
  ASSERT_TRUE(mesh->IsDrawable());
  const Vec3 size = mesh->GetBounds().Size();
  EXPECT_NEAR(size.x, GetParam().size.x, 1e-3f);
  EXPECT_NEAR(size.y, GetParam().size.y, 1e-3f);
  EXPECT_NEAR(size.z, GetParam().size.z, 1e-3f);
  const auto& v = mesh->Vertices();
  const auto& n = mesh->Normals();
  const auto& t = mesh->Triangles();
  int degenerate = 0;
  for (size_t i = 0; i < t.size(); i += 3) {
    const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    // A triangle without area has no direction, and its zero product would fail the strict test
    // below.
    if (glm::length(face) < 1e-7f) {
      ++degenerate;  // pole triangles of spheres and capsules
      continue;
    }
    // Only the sign of the dot product counts, so the sum of the three normals needs no scaling.
    const Vec3 vertexNormal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
    EXPECT_GT(glm::dot(face, vertexNormal), 0.f) << "triangle " << i / 3 << " faces inwards";
  }
  // With three indices to a triangle, size / 6 is half the triangles: for 36 indices, 12
  // triangles, fewer than 6 may be skipped. This keeps a mostly collapsed shape from passing.
  EXPECT_LT(degenerate, static_cast<int>(t.size() / 6));
}

INSTANTIATE_TEST_SUITE_P(All, PrimitiveShape,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Box, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}));

TEST(PrimitiveMesh, NamedPrimitivesAreSharedAndUnknownNamesAreNone) {
  // Compares addresses, so both lookups must hand out the same mesh; a change made to it would
  // reach each user, which is why a private copy comes from Clone.
  EXPECT_EQ(PrimitiveMesh::ByName("Cube"), PrimitiveMesh::Get(PrimitiveType::Box));
  EXPECT_EQ(PrimitiveMesh::ByName("Teapot"), nullptr);
}
