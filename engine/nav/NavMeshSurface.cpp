#include "engine/nav/NavMeshSurface.h"

#include <chrono>

#include "engine/assets/AssetRoots.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavLayoutAreas.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavSystem.h"

namespace engine {

std::string NavMeshSurface::MeshName() const {
  if (!navMeshName.empty()) return navMeshName;
  const Scene* scene = gameObject().GetScene();
  return scene ? scene->Name() : std::string();
}

std::filesystem::path NavMeshSurface::BakedFile(const std::string& meshName) {
  return AssetRoots::GeneratedFolder() / "navmeshes" / (meshName + ".navmesh");
}

std::unique_ptr<NavMeshData> NavMeshSurface::Bake(std::string& error) const {
  const Scene* scene = gameObject().GetScene();
  if (!scene) {
    error = "the navigation surface is in no scene";
    return nullptr;
  }
  NavGeometry geometry = NavGeometry::FromScene(*scene, layerMask, obstacleLayers);
  const std::string layoutName = layout.empty() ? MeshName() : layout;
  const std::filesystem::path layoutFile = AssetRoots::GeneratedFolder() / "layouts" / (layoutName + ".json");
  std::error_code ec;
  if (!layoutName.empty() && std::filesystem::is_regular_file(layoutFile, ec) &&
      !NavLayoutAreas::Read(layoutFile, geometry, error))
    return nullptr;
  return NavMeshBuilder::Build(geometry, settings, error);
}

void NavMeshSurface::Start() {
  const std::string name = MeshName();
  std::string error;
  std::error_code ec;
  const std::filesystem::path file = BakedFile(name);
  std::unique_ptr<NavMeshData> data;
  if (!name.empty() && std::filesystem::is_regular_file(file, ec)) {
    data = NavMeshData::Load(file, error);
    if (!data) Log::Warning(Str("navigation mesh not loaded, baking it instead: ", error));
  }
  if (!data) {
    const auto begun = std::chrono::steady_clock::now();
    data = Bake(error);
    if (!data) {
      Log::Error(Str("navigation mesh of ", name, " could not be baked: ", error));
      return;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    Log::Info(Str("navigation mesh of ", name, " baked in ", took.count(), " s"));
  }
  data_ = std::move(data);
  if (IsActiveAndEnabled()) Runtime::Current().GetSystem<NavSystem>().SetMesh(data_);
}

void NavMeshSurface::OnEnable() {
  if (data_) Runtime::Current().GetSystem<NavSystem>().SetMesh(data_);
}

void NavMeshSurface::OnDisable() {
  NavSystem* nav = Runtime::Current().FindSystem<NavSystem>();
  if (nav && data_ && nav->Mesh() == data_.get()) nav->SetMesh(nullptr);
}

}  // namespace engine
