#include "engine/render/RenderAssets.h"

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

void RenderAssets::Register() {
  AssetLoaders::Register<Mesh>(
      "Mesh", "meshes", {},
      [](const AssetFile& file, std::string& error) -> std::shared_ptr<Mesh> {
        error = "no reader for mesh file " + file.relative;
        return nullptr;
      },
      [](const std::string& name) { return PrimitiveMesh::ByName(name); });
  Resources::RegisterType<Material>();
}

}  // namespace engine
