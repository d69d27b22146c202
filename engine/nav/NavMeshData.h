#pragma once
// A baked, tiled navigation mesh (Detour) and its file form: "ORNV", version, the mesh
// parameters, then each tile's reference and data. Loading checks every tile against its
// own header, so a damaged file is refused instead of read past its end.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

class dtNavMesh;

namespace engine {

class NavMeshData {
 public:
  explicit NavMeshData(dtNavMesh* mesh, float agentRadius, float agentHeight);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // Null with `error` when the file is missing, damaged or of another version.
  static std::unique_ptr<NavMeshData> Load(const std::filesystem::path& file, std::string& error);
  bool Save(const std::filesystem::path& file, std::string& error) const;

  dtNavMesh& Mesh() const { return *mesh_; }
  int TileCount() const;
  int PolygonCount() const;
  // The agent size it was baked for (m).
  float AgentRadius() const { return agentRadius_; }
  float AgentHeight() const { return agentHeight_; }

 private:
  dtNavMesh* mesh_;
  float agentRadius_;
  float agentHeight_;
};

}  // namespace engine
