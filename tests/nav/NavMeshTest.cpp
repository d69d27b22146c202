/*
 * Builds small worlds of boxes, turns them into a navigation mesh and checks what the static
 * NavMesh queries answer about it. The mesh reaches the queries in one of two ways: a
 * NavMeshSurface bakes the active scene during the frame that Bake() runs, or a test builds or
 * loads a mesh itself and hands it to NavSystem with SetMesh. Boxes therefore have to exist before
 * Bake() is called. Later queries read whichever mesh was installed last, so some tests swap
 * meshes halfway through.
 */
#include <filesystem>
#include <fstream>

#include <DetourNavMesh.h>
#include <nlohmann/json.hpp>

#include "engine/nav/NavAreas.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavLayoutAreas.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "tests/nav/NavFixture.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vec3;

class NavMeshTest : public NavFixture {
 protected:
  // A floor split by a wall along x = -20..20 at z = 0, open only between x = 8 and 12.
  void WallWithGap() {
    // WallWithGap only places colliders, so the caller still has to bake. The first wall box is
    // centred at x = -6 and 28 wide, covering -20 to 8; the second is centred at 16 and 8 wide,
    // covering 12 to 20.
    Floor(-20, -20, 20, 20);
    Box({-6, 1, 0}, {28, 2, 0.5f});
    Box({16, 1, 0}, {8, 2, 0.5f});
  }
};

TEST_F(NavMeshTest, PathThroughTheGapInAWall) {
  WallWithGap();
  Bake();
  ASSERT_TRUE(NavMesh::Loaded());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // Start, end and at least one bend: two corners would mean a straight line through the wall.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().z, -10, 0.3f);
  EXPECT_NEAR(path.corners.back().z, 10, 0.3f);
  // Every leg that crosses the wall's line does so inside the gap.
  for (size_t i = 1; i < path.corners.size(); ++i) {
    const Vec3 a = path.corners[i - 1], b = path.corners[i];
    // Legs that stay on one side are skipped, which also keeps the division below from having a
    // zero divisor.
    if ((a.z < 0) == (b.z < 0)) continue;
    // Interpolates x where the leg meets z = 0. A leg from (8, -2) to (10, 2) gives 8 + 2 * 2 / 4
    // = 9.
    const float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
    EXPECT_GT(x, 8.f);
    EXPECT_LT(x, 12.f);
  }
  // Even grazing the gap's edge at x = 8 takes two legs of about 12.8, or 25.6 in all, against 20
  // straight across.
  EXPECT_GT(path.Length(), 25.f);

  // Straight across, the ray along the surface stops at the wall, less the agent radius.
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::Raycast({0, 0, -10}, {0, 0, 10}, hit, NavMesh::AllAreas));
  // The wall is 0.5 thick, so its near face is at z = -0.25; another 0.5 of clearance gives -0.75,
  // which is 9.25 from the start.
  EXPECT_NEAR(hit.position.z, -0.75f, 0.3f);
  EXPECT_NEAR(hit.distance, 9.25f, 0.3f);
  // Through the gap it runs free.
  EXPECT_FALSE(NavMesh::Raycast({10, 0, -10}, {10, 0, 10}, hit, NavMesh::AllAreas));
  // An unblocked ray returns false and still fills in the hit, with the end point as its position.
  EXPECT_NEAR(hit.position.z, 10, 0.01f);
}

TEST_F(NavMeshTest, UnreachableIslandGivesAPartialPath) {
  Floor(-20, -10, 0, 10);
  Floor(10, -10, 20, 10);
  Bake();
  NavMeshPath path;
  const bool found = NavMesh::CalculatePath({-10, 0, 0}, {15, 0, 0}, NavMesh::AllAreas, path);
  // Both outcomes are accepted here, no path or a partial one, as long as the route is not
  // reported complete across the 10 m between the floors.
  ASSERT_NE(path.status, NavMeshPathStatus::Complete);
  if (found) {
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners.back().x, 0.1f);  // ends on the near shore
  }
  // Off the mesh altogether: invalid.
  EXPECT_FALSE(NavMesh::CalculatePath({-10, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
  // The same path object is reused, so a failed call must leave it invalid and without corners,
  // not holding an earlier route.
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, AreaMasksKeepPeopleOffTheRoad) {
  Floor(-20, -20, 20, 20);
  engine::NavGeometry geometry = engine::NavGeometry::FromScene(runtime().ActiveScene());
  // Rectangles read minX, minZ, maxX, maxZ. The road is a strip from z = -3 to 3 across the whole
  // floor, and the crosswalk overlaps it from x = -2 to 2, where the crossing must win over the
  // road.
  const nlohmann::json layout = {
      {"roads", {{{"rect", {-20, -3, 20, 3}}}}},
      {"walkAreas",
       {{{"kind", "crosswalk"}, {"rect", {-2, -3, 2, 3}}, {"height", 0}},
        {{"kind", "sidewalk"}, {"rect", {-20, -20, 20, -3}}, {"height", 0}},
        {{"kind", "sidewalk"}, {"rect", {-20, 3, 20, 20}}, {"height", 0}}}}};
  std::string error;
  ASSERT_TRUE(engine::NavLayoutAreas::Add(layout, geometry, error)) << error;
  engine::NavBuildSettings settings;
  settings.cellSize = 0.25f;
  auto mesh = engine::NavMeshBuilder::Build(geometry, settings, error);
  ASSERT_TRUE(mesh) << error;
  runtime().GetSystem<engine::NavSystem>().SetMesh(std::move(mesh));

  const int road = 1 << NavMesh::GetAreaFromName("Road");
  const int crossing = 1 << NavMesh::GetAreaFromName("Crossing");
  // Every area bit except the road's, so crossings stay open to people.
  const int people = ~road;
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({15, 0, -10}, {15, 0, 10}, people, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  for (size_t i = 1; i < path.corners.size(); ++i)
    for (float t = 0; t <= 1; t += 0.05f) {
      // Points along each leg are tested, not just corners, because a leg could cut across the
      // road without having a corner on it.
      const Vec3 p = path.corners[i - 1] + (path.corners[i] - path.corners[i - 1]) * t;
      if (std::abs(p.z) < 2.9f) {
        // The crossing's edge is found to a cell and a half.
        EXPECT_LT(std::abs(p.x), 2.4f) << "on the road at " << p.x << ", " << p.z;
      }
    }
  // Cars find the road from the sidewalk and keep to it.
  NavMeshHit hit;
  // The road's edge is 7 m from this point, so a reach of 150 finds it, while the reach of 5
  // further down must fail.
  ASSERT_TRUE(NavMesh::SamplePosition({15, 0, -10}, hit, 150, road | crossing));
  EXPECT_LE(std::abs(hit.position.z), 3.1f);
  EXPECT_EQ(hit.mask, road);
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, crossing));
  EXPECT_EQ(hit.mask, crossing);
  EXPECT_FALSE(NavMesh::SamplePosition({15, 0, -10}, hit, 5, road));
  // Cars need the crossing bit as well: the crosswalk spans the road's full width and would
  // otherwise cut it in two.
  ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, 0}, {15, 0, 0}, road | crossing, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // An unknown name gives -1, which must not be shifted into a mask.
  EXPECT_EQ(NavMesh::GetAreaFromName("AllAreas"), -1);
}

TEST_F(NavMeshTest, ObstacleLayersAreNotWalkedOnTop) {
  Floor(-20, -20, 20, 20);
  Box({0, 1, 0}, {6, 2, 6}, 9);
  engine::NavMeshSurface& surface = Bake();
  NavMeshHit hit;
  // The box's top is at y = 2 and counts as walkable until its layer is named an obstacle.
  EXPECT_TRUE(NavMesh::SamplePosition({0, 2, 0}, hit, 0.5f, NavMesh::AllAreas));
  surface.obstacleLayers = 1 << 9;
  std::string error;
  // Changing obstacleLayers does not alter the mesh already in use, so the test bakes again and
  // installs the result.
  auto mesh = surface.Bake(error);
  ASSERT_TRUE(mesh) << error;
  runtime().GetSystem<engine::NavSystem>().SetMesh(std::move(mesh));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 2, 0}, hit, 0.5f, NavMesh::AllAreas));
  // The box ends at x = 3, so the floor at x = 5 must survive the second bake.
  EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, RandomPointsLieOnTheMeshWithinTheSphere) {
  WallWithGap();
  Bake();
  const Vec3 center{0, 0, -10};
  for (int i = 0; i < 50; ++i) {
    Vec3 p;
    ASSERT_TRUE(NavMesh::RandomPoint(center, 6, NavMesh::AllAreas, p));
    EXPECT_LE(glm::distance(p, center), 6.f);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 0.2f, NavMesh::AllAreas));
    // The 0.2 reach only lets the lookup succeed; this tighter bound is what shows the point lies
    // on the surface.
    EXPECT_LT(hit.distance, 0.05f);
  }
}

TEST_F(NavMeshTest, SavedMeshLoadsBackAndDamagedFilesAreRefused) {
  WallWithGap();
  const engine::NavMeshSurface& surface = Bake();
  const std::filesystem::path file = dataDir() / "fixture.navmesh";
  std::string error;
  ASSERT_TRUE(surface.Data()->Save(file, error)) << error;
  auto loaded = engine::NavMeshData::Load(file, error);
  ASSERT_TRUE(loaded) << error;
  // The counts are compared before the mesh is moved into NavSystem, after which loaded is empty.
  EXPECT_EQ(loaded->TileCount(), surface.Data()->TileCount());
  EXPECT_EQ(loaded->PolygonCount(), surface.Data()->PolygonCount());
  runtime().GetSystem<engine::NavSystem>().SetMesh(std::move(loaded));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

  std::string bytes;
  {
    // The inner scope closes the reader before the same file is truncated and rewritten below.
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto write = [&](const std::string& content) {
    // The temporary stream is destroyed at the end of the statement, so the content is flushed and
    // closed before Load opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
  };
  struct Case {
    const char* name;
    std::string content;
  };
  std::string inflated = bytes;
  // The first tile's polygon count (after the file header, the tile's reference and size,
  // and its magic, version, x, y, layer and user id) made far larger than the tile.
  const size_t polyCount = 4 * 4 + sizeof(dtNavMeshParams) + 4 + 8 + 6 * 4;
  // Offset 3 is the count's highest byte in little-endian order. Setting it to 0x7f makes the
  // count more than two billion yet still positive, so a check for negative values alone would not
  // catch it.
  inflated[polyCount + 3] = 0x7f;
  const Case cases[] = {{"empty", ""},
                        {"not ours", std::string(200, 'x')},
                        {"cut short", bytes.substr(0, bytes.size() / 2)},
                        {"inflated counts", inflated}};
  for (const Case& c : cases) {
    write(c.content);
    // Cleared for each case, so a message left by the previous one cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(engine::NavMeshData::Load(file, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST_F(NavMeshTest, NoMeshAnswersNothing) {
  NavMeshPath path;
  NavMeshHit hit;
  Vec3 p;
  // This has to come before Bake(), while no mesh has been installed.
  EXPECT_FALSE(NavMesh::Loaded());
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::RandomPoint({0, 0, 0}, 10, NavMesh::AllAreas, p));
  // An empty scene bakes nothing and says so.
  Bake();
  EXPECT_TRUE(Logged("could not be baked"));
}

}  // namespace
