#pragma once
// The map's navigation mesh. When the map starts it loads the mesh the build baked for it
// (generated/navmeshes/<name>.navmesh); a map without one (a bundle map) is baked from
// its static colliders there and then. Areas come from the map's layout file when it has
// one (generated/layouts/<layout>.json); every other walkable surface is "Walkable".
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/nav/NavBuildSettings.h"

namespace engine {

class NavMeshData;

class NavMeshSurface final : public Component {
  ENGINE_COMPONENT(NavMeshSurface)

 public:
  std::string navMeshName;  // empty: the scene's name
  std::string layout;       // empty: the mesh's name
  int layerMask = -1;       // layers whose colliders are baked
  int obstacleLayers = 0;   // layers whose colliders block but are never walked on (roofs)
  NavBuildSettings settings;

  void Fields(FieldVisitor& v) override {
    FIELD(v, navMeshName);
    FIELD(v, layout);
    FIELD(v, layerMask);
    FIELD(v, obstacleLayers);
    FIELD(v, settings);
  }

  // Before anything else starts, so agents find the mesh on their first frame.
  int ExecutionOrder() const override { return -1000; }

  std::string MeshName() const;
  static std::filesystem::path BakedFile(const std::string& meshName);
  // Bakes the surface's scene as it stands now; null with `error` on failure.
  std::unique_ptr<NavMeshData> Bake(std::string& error) const;
  const NavMeshData* Data() const { return data_.get(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const NavMeshData> data_;
};

}  // namespace engine
