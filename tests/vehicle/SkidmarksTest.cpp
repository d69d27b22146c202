// The shared skid-mark mesh: trails of sections chained by the wheels, one quad per link,
// the slide's strength in the vertex alpha, and the ring of sections overwritten oldest
// first, fading out before they go.
#include <cmath>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/fx/Dravik_Skidmarks.h"

namespace {

using engine::Vec3;
using game::Dravik_Skidmarks;

constexpr Vec3 kUp{0, 1, 0};

class SkidmarksTest : public VehicleTest {
 protected:
  SkidmarksTest() {
    auto* holder = engine::GameObject::Create("Skidmarks");
    holder->transform().SetPosition({5, 1, 5});
    holder->AddComponent<engine::MeshFilter>();
    holder->AddComponent<engine::MeshRenderer>();
    marks = holder->AddComponent<Dravik_Skidmarks>();
    Frames(1);
  }
  const engine::Mesh& Mesh() {
    Frames(1);
    return *marks->MarksMesh();
  }
  Dravik_Skidmarks* marks = nullptr;
};

TEST_F(SkidmarksTest, TrailsJoinTheirSectionsWithQuadsOnTheGround) {
  EXPECT_EQ(marks->transform().Position(), Vec3(0.f)) << "vertices are world positions";
  const int first = marks->AddSkidMark({0, 0, 0}, kUp, 0.5f, -1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(Mesh().VertexCount(), 0) << "a lone section draws nothing";
  // Closer than the least distance, even to the scene's very first section: nothing added.
  EXPECT_EQ(marks->AddSkidMark({0, 0, 0.1f}, kUp, 0.5f, first), first);
  const int second = marks->AddSkidMark({0, 0, 1}, kUp, 2.f, first);
  EXPECT_EQ(second, 1);
  const engine::Mesh& mesh = Mesh();
  ASSERT_EQ(mesh.VertexCount(), 4);
  ASSERT_EQ(mesh.Triangles().size(), 6u);
  // Both ends of the first quad are as wide as the mark, lifted off the ground; the first
  // section's edges lie at its own place.
  const auto& v = mesh.Vertices();
  EXPECT_NEAR(engine::math::Distance(v[0], v[1]), 0.275f, 1e-5f);
  EXPECT_NEAR(engine::math::Distance(v[2], v[3]), 0.275f, 1e-5f);
  EXPECT_NEAR((v[0].z + v[1].z) * 0.5f, 0.f, 1e-5f);
  EXPECT_NEAR((v[2].z + v[3].z) * 0.5f, 1.f, 1e-5f);
  for (const Vec3& p : v) EXPECT_NEAR(p.y, 0.02f, 1e-6f);
  // It faces up: clockwise as seen from above in this left-handed frame.
  const auto& t = mesh.Triangles();
  EXPECT_GT(engine::math::Cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]).y, 0.f);
  EXPECT_FLOAT_EQ(mesh.Colors()[0].a, 0.5f);
  EXPECT_FLOAT_EQ(mesh.Colors()[2].a, 1.f) << "intensity held at 1";
}

TEST_F(SkidmarksTest, RefusesNegativeIntensityAndStartsAgainAfterAGap) {
  const int a = marks->AddSkidMark({0, 0, 0}, kUp, 1, -1);
  EXPECT_EQ(marks->AddSkidMark({0, 0, 1}, kUp, -0.1f, a), -1);
  EXPECT_EQ(marks->MarkCount(), 1);
  // Two trails side by side: each link is its own quad, none joins the trails.
  const int b = marks->AddSkidMark({2, 0, 0}, kUp, 1, -1);
  marks->AddSkidMark({0, 0, 1}, kUp, 1, a);
  marks->AddSkidMark({2, 0, 1}, kUp, 1, b);
  const engine::Mesh& mesh = Mesh();
  ASSERT_EQ(mesh.VertexCount(), 8);
  for (int q = 0; q < 2; ++q) {
    const auto& v = mesh.Vertices();
    EXPECT_NEAR(v[4 * q].x, v[4 * q + 2].x, 1e-5f) << "a quad runs along its own trail";
  }
  const uint64_t version = mesh.Version();
  Frames(3);
  EXPECT_EQ(marks->MarksMesh()->Version(), version) << "rebuilt without a new section";
}

TEST_F(SkidmarksTest, OldestMarksFadeAndGiveWayWhenTheRingIsFull) {
  const int ring = marks->maxMarks;
  int last = -1;
  for (int i = 0; i < ring + 100; ++i) last = marks->AddSkidMark({0, 0, 0.5f * static_cast<float>(i)}, kUp, 1, last);
  const engine::Mesh& mesh = Mesh();
  // Every kept section but the oldest (whose predecessor is gone) ends a quad.
  ASSERT_EQ(mesh.VertexCount(), 4 * (ring - 1));
  EXPECT_NEAR(mesh.Vertices()[0].z, 0.5f * 100, 1e-3f) << "the oldest sections were overwritten";
  const auto& colors = mesh.Colors();
  EXPECT_LT(colors.front().a, 0.01f);
  EXPECT_GT(colors[colors.size() / 8].a, colors.front().a);
  EXPECT_LT(colors[colors.size() / 8].a, 1.f);
  EXPECT_FLOAT_EQ(colors[colors.size() / 2].a, 1.f);
  EXPECT_FLOAT_EQ(colors.back().a, 1.f);
  // A wheel whose previous section was overwritten starts a fresh trail.
  EXPECT_EQ(marks->AddSkidMark({9, 0, 0}, kUp, 1, 3), ring + 100);
  EXPECT_EQ(Mesh().VertexCount(), 4 * (ring - 2));
}

}  // namespace
