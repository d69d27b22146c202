/*
 * Bakes triangles and area boxes into a tiled Detour navigation mesh. Build checks the settings,
 * BaseConfig turns metres into voxels, and MakeGrid sorts the input into square tiles. Worker
 * threads then run BuildTile, which takes one tile through Recast's stages from voxels to
 * polygons, and after they have joined, Build adds the finished tiles to the mesh on the calling
 * thread. While the workers run, geometry, grid and config are only read, and each tile writes its
 * own result slot.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshData.h"

namespace engine {
namespace {

// Detour's own limit; it refuses tile data with more vertices per polygon.
constexpr int kMaxVertsPerPoly = 6;

// Tiles are numbered row by row along x, as tz * width + tx; MakeGrid, BuildTile and the worker in
// Build must agree on this.
struct TileGrid {
  float origin[3];
  float tileWorld;
  int width = 0, height = 0;
  std::vector<std::vector<int>> triangles;  // per tile, the triangles that touch it or its border
  std::vector<std::vector<int>> areas;      // per tile, the area boxes that touch it
};

// The data buffer comes from Detour's allocator and has no destructor here: whoever holds the
// result must give it to the mesh or call dtFree.
struct TileResult {
  unsigned char* data = nullptr;
  int size = 0;
  int polys = 0;
};

// Frees Recast's intermediate products when a tile is done or given up.
struct TileScratch {
  // Null until allocated; Recast's free functions accept null, so BuildTile can return at any
  // stage.
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  ~TileScratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(contours);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

rcConfig BaseConfig(const NavBuildSettings& s) {
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so the voxel agent is never smaller or more
  // agile than asked: a radius of 0.5 m on 0.4 m cells becomes 2 cells, or 0.8 m.
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  // In cells: 12 m is 30 cells of 0.4 m.
  c.maxEdgeLen = static_cast<int>(12.f / c.cs);
  c.maxSimplificationError = 1.3f;
  // Region limits are counts of cells: separate patches under 64 cells are dropped, and regions
  // under 400 are merged into a neighbour where possible.
  c.minRegionArea = 8 * 8;
  c.mergeRegionArea = 20 * 20;
  c.maxVertsPerPoly = kMaxVertsPerPoly;
  c.tileSize = s.tileSize;
  // Each tile is voxelised with a margin, so that erosion and regions at its edge see the
  // neighbouring geometry and adjacent tiles fit together. The defaults give 2 + 3 = 5 cells, and
  // a field of 160 + 10 = 170 per side.
  c.borderSize = c.walkableRadius + 3;
  c.width = c.tileSize + c.borderSize * 2;
  c.height = c.tileSize + c.borderSize * 2;
  c.detailSampleDist = c.cs * 6;
  c.detailSampleMaxError = c.ch;
  return c;
}

TileGrid MakeGrid(const NavGeometry& g, const rcConfig& base) {
  TileGrid grid;
  const Vec3 lo = g.BoundsMin(), hi = g.BoundsMax();
  grid.origin[0] = lo.x;
  grid.origin[1] = lo.y;
  grid.origin[2] = lo.z;
  grid.tileWorld = static_cast<float>(base.tileSize) * base.cs;
  // Rounded up to cover the far edge: 200 m in tiles of 64 m needs 4. At least one tile remains
  // when the geometry has no extent along an axis.
  grid.width = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / grid.tileWorld)));
  grid.height = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / grid.tileWorld)));
  grid.triangles.resize(static_cast<size_t>(grid.width * grid.height));
  grid.areas.resize(grid.triangles.size());
  const float border = static_cast<float>(base.borderSize) * base.cs;
  // Calls add for each tile whose bordered square the rectangle may touch. With 64 m tiles and a 2
  // m border, a span from 60 to 63 m reaches 65 and so goes to tiles 0 and 1. The clamp keeps the
  // widened range inside the grid.
  auto forTiles = [&](float x0, float z0, float x1, float z1, auto&& add) {
    const int tx0 = std::clamp(static_cast<int>(std::floor((x0 - border - lo.x) / grid.tileWorld)), 0, grid.width - 1);
    const int tx1 = std::clamp(static_cast<int>(std::floor((x1 + border - lo.x) / grid.tileWorld)), 0, grid.width - 1);
    const int tz0 = std::clamp(static_cast<int>(std::floor((z0 - border - lo.z) / grid.tileWorld)), 0, grid.height - 1);
    const int tz1 = std::clamp(static_cast<int>(std::floor((z1 + border - lo.z) / grid.tileWorld)), 0, grid.height - 1);
    for (int tz = tz0; tz <= tz1; ++tz)
      for (int tx = tx0; tx <= tx1; ++tx) add(static_cast<size_t>(tz * grid.width + tx));
  };
  const auto& v = g.Vertices();
  const auto& t = g.Triangles();
  for (size_t i = 0; i < g.TriangleCount(); ++i) {
    float x0 = 1e30f, z0 = 1e30f, x1 = -1e30f, z1 = -1e30f;
    for (size_t k = 0; k < 3; ++k) {
      const size_t vi = static_cast<size_t>(t[i * 3 + k]) * 3;
      x0 = std::min(x0, v[vi]);
      x1 = std::max(x1, v[vi]);
      z0 = std::min(z0, v[vi + 2]);
      z1 = std::max(z1, v[vi + 2]);
    }
    // Goes by the triangle's bounding rectangle, so a long diagonal one is also listed in tiles it
    // misses; rasterizing clips it there.
    forTiles(x0, z0, x1, z1, [&](size_t tile) { grid.triangles[tile].push_back(static_cast<int>(i)); });
  }
  for (size_t i = 0; i < g.Areas().size(); ++i) {
    const NavAreaBox& a = g.Areas()[i];
    // Boxes are appended in their original order, which BuildTile needs for later boxes to win.
    forTiles(a.min.x, a.min.z, a.max.x, a.max.z, [&](size_t tile) { grid.areas[tile].push_back(static_cast<int>(i)); });
  }
  return grid;
}

// One tile's polygons as Detour data; empty when the tile holds nothing walkable.
TileResult BuildTile(const NavGeometry& g, const TileGrid& grid, const rcConfig& base, int tx, int tz, rcContext& ctx) {
  const size_t index = static_cast<size_t>(tz * grid.width + tx);
  const std::vector<int>& tris = grid.triangles[index];
  // An empty result is no error; Build skips tiles without data.
  if (tris.empty()) return {};
  rcConfig c = base;
  const float border = static_cast<float>(c.borderSize) * c.cs;
  c.bmin[0] = grid.origin[0] + static_cast<float>(tx) * grid.tileWorld - border;
  // A metre of room below and above keeps the lowest and highest surfaces off the limits of the
  // field.
  c.bmin[1] = g.BoundsMin().y - 1;
  c.bmin[2] = grid.origin[2] + static_cast<float>(tz) * grid.tileWorld - border;
  c.bmax[0] = grid.origin[0] + static_cast<float>(tx + 1) * grid.tileWorld + border;
  c.bmax[1] = g.BoundsMax().y + 1;
  c.bmax[2] = grid.origin[2] + static_cast<float>(tz + 1) * grid.tileWorld + border;

  TileScratch s;
  s.solid = rcAllocHeightfield();
  if (!s.solid || !rcCreateHeightfield(&ctx, *s.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return {};
  // Walkable triangles get their slope test; obstacle triangles stay unwalkable.
  const float* verts = g.Vertices().data();
  // A triangle is flat enough when its unit normal's y exceeds the cosine of the slope: at 45
  // degrees the limit is about 0.707. A face pointing down has a negative y and fails for any
  // allowed slope.
  const float walkableThreshold = std::cos(c.walkableSlopeAngle * math::kDeg2Rad);
  for (int i : tris) {
    const int* t = &g.Triangles()[static_cast<size_t>(i) * 3];
    unsigned char area = RC_NULL_AREA;
    if (g.Walkable()[static_cast<size_t>(i)]) {
      const float* a = &verts[t[0] * 3];
      const float* b = &verts[t[1] * 3];
      const float* d = &verts[t[2] * 3];
      const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
      const float e1[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
      float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2], e0[0] * e1[1] - e0[1] * e1[0]};
      const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      // The length test avoids dividing by zero for a triangle without area, which then counts as
      // unwalkable.
      if (len > 0 && n[1] / len > walkableThreshold) area = NavAreas::kWalkable + 1;
    }
    if (!rcRasterizeTriangle(&ctx, &verts[t[0] * 3], &verts[t[1] * 3], &verts[t[2] * 3], area, *s.solid, c.walkableClimb))
      return {};
  }
  // This pass comes first because it makes low steps such as kerbs walkable again; the two after
  // it remove ledges and spans without headroom, and must have the last word.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *s.solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *s.solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *s.solid);

  s.chf = rcAllocCompactHeightfield();
  if (!s.chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *s.solid, *s.chf)) return {};
  // Freed early, as several tiles hold their voxels at the same time. The pointer is cleared so
  // that the destructor does not free it again.
  rcFreeHeightField(s.solid);
  s.solid = nullptr;
  if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *s.chf)) return {};
  // Recast keeps 0 for "not walkable", so areas are stored as index + 1 until the polygons
  // are made.
  for (int i : grid.areas[index]) {
    const NavAreaBox& a = g.Areas()[static_cast<size_t>(i)];
    const float lo[3] = {a.min.x, a.min.y, a.min.z}, hi[3] = {a.max.x, a.max.y, a.max.z};
    // Recast relabels walkable cells only, so a box laid over an obstacle does not open it.
    rcMarkBoxArea(&ctx, lo, hi, static_cast<unsigned char>(a.area + 1), *s.chf);
  }
  // The regions are grown from this distance field, so it must be built first.
  if (!rcBuildDistanceField(&ctx, *s.chf)) return {};
  // Passing the border size keeps the margin out of the regions, so polygons end at the tile's
  // real edge.
  if (!rcBuildRegions(&ctx, *s.chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return {};

  s.contours = rcAllocContourSet();
  if (!s.contours || !rcBuildContours(&ctx, *s.chf, c.maxSimplificationError, c.maxEdgeLen, *s.contours)) return {};
  if (s.contours->nconts == 0) return {};
  s.pmesh = rcAllocPolyMesh();
  if (!s.pmesh || !rcBuildPolyMesh(&ctx, *s.contours, c.maxVertsPerPoly, *s.pmesh)) return {};
  s.dmesh = rcAllocPolyMeshDetail();
  if (!s.dmesh || !rcBuildPolyMeshDetail(&ctx, *s.pmesh, *s.chf, c.detailSampleDist, c.detailSampleMaxError, *s.dmesh))
    return {};
  // Detour stores vertex indices in 16 bits and refuses a tile with 0xffff vertices or more.
  if (s.pmesh->npolys == 0 || s.pmesh->nverts >= 0xffff) return {};

  for (int i = 0; i < s.pmesh->npolys; ++i) {
    // Undoes the offset and derives the filter flag: a crossing is stored as 4, becomes area 3 and
    // gets flag 1 << 3 = 8.
    const int area = s.pmesh->areas[i] == RC_NULL_AREA ? 0 : s.pmesh->areas[i] - 1;
    s.pmesh->areas[i] = static_cast<unsigned char>(area);
    s.pmesh->flags[i] = static_cast<unsigned short>(1u << area);
  }
  dtNavMeshCreateParams p{};
  p.verts = s.pmesh->verts;
  p.vertCount = s.pmesh->nverts;
  p.polys = s.pmesh->polys;
  p.polyAreas = s.pmesh->areas;
  p.polyFlags = s.pmesh->flags;
  p.polyCount = s.pmesh->npolys;
  p.nvp = s.pmesh->nvp;
  p.detailMeshes = s.dmesh->meshes;
  p.detailVerts = s.dmesh->verts;
  p.detailVertsCount = s.dmesh->nverts;
  p.detailTris = s.dmesh->tris;
  p.detailTriCount = s.dmesh->ntris;
  // Converted back from whole voxels, so the tile records the rounded sizes it was really built
  // with.
  p.walkableHeight = static_cast<float>(c.walkableHeight) * c.ch;
  p.walkableRadius = static_cast<float>(c.walkableRadius) * c.cs;
  p.walkableClimb = static_cast<float>(c.walkableClimb) * c.ch;
  p.tileX = tx;
  // Detour's second tile axis runs along world z.
  p.tileY = tz;
  rcVcopy(p.bmin, s.pmesh->bmin);
  rcVcopy(p.bmax, s.pmesh->bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  TileResult result;
  if (!dtCreateNavMeshData(&p, &result.data, &result.size)) return {};
  result.polys = s.pmesh->npolys;
  return result;
}

// The smallest power of two not below v: 5 gives 8, and Log2 then gives 3.
int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

int Log2(int v) {
  int r = 0;
  while ((1 << r) < v) ++r;
  return r;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavGeometry& geometry, const NavBuildSettings& settings,
                                                   std::string& error) {
  // The comparisons are negated so that NaN, which fails every comparison, is refused as well.
  if (!(settings.cellSize > 0.01f) || !(settings.cellHeight > 0.01f) || settings.tileSize < 16 ||
      settings.tileSize > 1024 || !(settings.agentRadius >= 0) || !(settings.agentHeight > 0) ||
      !(settings.agentMaxClimb >= 0) || !(settings.agentMaxSlope >= 0 && settings.agentMaxSlope < 90)) {
    error = "navigation bake settings out of range";
    return nullptr;
  }
  if (geometry.TriangleCount() == 0) {
    error = "nothing to bake a navigation mesh from";
    return nullptr;
  }
  const rcConfig base = BaseConfig(settings);
  const TileGrid grid = MakeGrid(geometry, base);
  const int tiles = grid.width * grid.height;
  // Polygon references hold 22 bits for tile and polygon indices together.
  const int tileBits = Log2(NextPow2(tiles));
  // Leaves at least 8 bits, or 256 polygons, per tile. With 100 tiles the count rounds up to 128,
  // which takes 7 bits and leaves 15, or 32768 polygons.
  if (tileBits > 14) {
    error = "navigation mesh of " + std::to_string(tiles) + " tiles is too large; raise the tile size";
    return nullptr;
  }
  const int polyBits = 22 - tileBits;

  // Sized before the threads start, so that they write separate elements without a lock and the
  // vector never moves.
  std::vector<TileResult> results(static_cast<size_t>(tiles));
  std::atomic<int> next{0};
  auto worker = [&] {
    rcContext ctx(false);
    // The shared counter hands out each tile once, and a thread that drew cheap tiles simply takes
    // more of them.
    for (int i = next++; i < tiles; i = next++)
      results[static_cast<size_t>(i)] = BuildTile(geometry, grid, base, i % grid.width, i / grid.width, ctx);
  };
  // The clamp also covers hardware_concurrency returning 0 when the count is unknown.
  const int threads = settings.threads > 0
                          ? settings.threads
                          : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too, and stops at the tile count so that no
  // thread is started without work.
  for (int i = 1; i < std::min(threads, tiles); ++i) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();

  dtNavMeshParams params{};
  // Must be the origin the tiles were cut from, or Detour would look for positions in the wrong
  // tile.
  rcVcopy(params.orig, grid.origin);
  params.tileWidth = grid.tileWorld;
  params.tileHeight = grid.tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  dtNavMesh* mesh = dtAllocNavMesh();
  auto data = std::make_unique<NavMeshData>(mesh, settings.agentRadius, settings.agentHeight);
  bool ok = mesh != nullptr && dtStatusSucceed(mesh->init(&params));
  int added = 0;
  for (TileResult& r : results) {
    if (!r.data) continue;
    // With DT_TILE_FREE_DATA the mesh takes over the buffer, but only if adding succeeds;
    // otherwise it is freed below. The loop goes on even when init failed, so that the remaining
    // buffers are released.
    if (ok && r.polys <= params.maxPolys &&
        dtStatusSucceed(mesh->addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      ++added;
      continue;
    }
    if (r.polys > params.maxPolys) Log::Warning(Str("navigation tile of ", r.polys, " polygons left out"));
    dtFree(r.data);
  }
  if (!ok) {
    error = "cannot set up the navigation mesh";
    return nullptr;
  }
  // Reached when there were triangles but no tile produced polygons, for example when all of them
  // are obstacles or too steep.
  if (added == 0) {
    error = "no walkable surface to bake a navigation mesh from";
    return nullptr;
  }
  return data;
}

}  // namespace engine
