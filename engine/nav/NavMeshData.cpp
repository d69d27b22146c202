#include "engine/nav/NavMeshData.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

namespace engine {
namespace {

constexpr char kMagic[4] = {'O', 'R', 'N', 'V'};
constexpr uint32_t kVersion = 1;

struct FileHeader {
  char magic[4];
  uint32_t version;
  float agentRadius;
  float agentHeight;
  dtNavMeshParams params;
  uint32_t tiles;
};

struct TileHeader {
  dtTileRef ref;
  uint32_t size;
};

size_t Align4(size_t n) { return (n + 3) & ~size_t{3}; }

// The bytes a tile's own header says it spans, as Detour lays the tile out.
size_t TileBytes(const dtMeshHeader& h) {
  if (h.vertCount < 0 || h.polyCount < 0 || h.maxLinkCount < 0 || h.detailMeshCount < 0 || h.detailVertCount < 0 ||
      h.detailTriCount < 0 || h.bvNodeCount < 0 || h.offMeshConCount < 0)
    return SIZE_MAX;
  auto n = [](int count) { return static_cast<size_t>(count); };
  return Align4(sizeof(dtMeshHeader)) + Align4(sizeof(float) * 3 * n(h.vertCount)) +
         Align4(sizeof(dtPoly) * n(h.polyCount)) + Align4(sizeof(dtLink) * n(h.maxLinkCount)) +
         Align4(sizeof(dtPolyDetail) * n(h.detailMeshCount)) + Align4(sizeof(float) * 3 * n(h.detailVertCount)) +
         Align4(sizeof(unsigned char) * 4 * n(h.detailTriCount)) + Align4(sizeof(dtBVNode) * n(h.bvNodeCount)) +
         Align4(sizeof(dtOffMeshConnection) * n(h.offMeshConCount));
}

}  // namespace

NavMeshData::NavMeshData(dtNavMesh* mesh, float agentRadius, float agentHeight)
    : mesh_(mesh), agentRadius_(agentRadius), agentHeight_(agentHeight) {}

NavMeshData::~NavMeshData() { dtFreeNavMesh(mesh_); }

int NavMeshData::TileCount() const {
  int count = 0;
  const dtNavMesh& m = *mesh_;
  for (int i = 0; i < m.getMaxTiles(); ++i)
    if (const dtMeshTile* t = m.getTile(i); t->header && t->dataSize > 0) ++count;
  return count;
}

int NavMeshData::PolygonCount() const {
  int count = 0;
  const dtNavMesh& m = *mesh_;
  for (int i = 0; i < m.getMaxTiles(); ++i)
    if (const dtMeshTile* t = m.getTile(i); t->header) count += t->header->polyCount;
  return count;
}

bool NavMeshData::Save(const std::filesystem::path& file, std::string& error) const {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside the target and renamed, so a reader never sees half a file.
  const std::filesystem::path partial = file.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write " + partial.string();
      return false;
    }
    const dtNavMesh& m = *mesh_;
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.agentRadius = agentRadius_;
    header.agentHeight = agentHeight_;
    header.params = *m.getParams();
    header.tiles = static_cast<uint32_t>(TileCount());
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int i = 0; i < m.getMaxTiles(); ++i) {
      const dtMeshTile* t = m.getTile(i);
      if (!t->header || t->dataSize <= 0) continue;
      const TileHeader th{m.getTileRef(t), static_cast<uint32_t>(t->dataSize)};
      out.write(reinterpret_cast<const char*>(&th), sizeof th);
      out.write(reinterpret_cast<const char*>(t->data), t->dataSize);
    }
    if (!out) {
      error = "cannot write " + partial.string();
      return false;
    }
  }
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    error = "cannot replace " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

std::unique_ptr<NavMeshData> NavMeshData::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  auto fail = [&](const std::string& why) -> std::unique_ptr<NavMeshData> {
    error = file.string() + ": " + why;
    return nullptr;
  };
  FileHeader header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return fail("too short for a navigation mesh");
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return fail("not a navigation mesh");
  if (header.version != kVersion) return fail("navigation mesh version " + std::to_string(header.version));
  if (header.params.maxTiles <= 0 || header.params.maxTiles > (1 << 22) || header.tiles > uint32_t(header.params.maxTiles))
    return fail("bad tile count");
  dtNavMesh* mesh = dtAllocNavMesh();
  auto data = std::make_unique<NavMeshData>(mesh, header.agentRadius, header.agentHeight);
  if (!mesh || dtStatusFailed(mesh->init(&header.params))) return fail("bad mesh parameters");
  for (uint32_t i = 0; i < header.tiles; ++i) {
    TileHeader th{};
    if (!in.read(reinterpret_cast<char*>(&th), sizeof th)) return fail("truncated");
    if (th.size < sizeof(dtMeshHeader) || th.size > (256u << 20)) return fail("bad tile size");
    auto* bytes = static_cast<unsigned char*>(dtAlloc(th.size, DT_ALLOC_PERM));
    if (!in.read(reinterpret_cast<char*>(bytes), th.size)) {
      dtFree(bytes);
      return fail("truncated");
    }
    dtMeshHeader tileHeader;
    std::memcpy(&tileHeader, bytes, sizeof tileHeader);
    if (tileHeader.magic != DT_NAVMESH_MAGIC || tileHeader.version != DT_NAVMESH_VERSION ||
        TileBytes(tileHeader) > th.size) {
      dtFree(bytes);
      return fail("damaged tile " + std::to_string(i));
    }
    if (dtStatusFailed(mesh->addTile(bytes, static_cast<int>(th.size), DT_TILE_FREE_DATA, th.ref, nullptr))) {
      dtFree(bytes);
      return fail("tile " + std::to_string(i) + " does not fit the mesh");
    }
  }
  return data;
}

}  // namespace engine
