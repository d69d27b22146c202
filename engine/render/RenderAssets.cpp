#include "engine/render/RenderAssets.h"

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ContentSource.h"
#include "engine/assets/Resources.h"
#include "engine/render/GltfImporter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::shared_ptr<Mesh> LoadMesh(const AssetFile& file, std::string& error) {
  std::string bytes;
  if (!file.source.Read(file.relative, bytes, error)) return nullptr;
  const size_t slash = file.relative.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : file.relative.substr(0, slash + 1);
  // Buffers and images the model names come from the same source, beside the model.
  const GltfImporter::ReadFile sibling = [&](const std::string& relative, std::string& out) {
    std::string ignored;
    return ContentPath::IsSafe(folder + relative) && file.source.Read(folder + relative, out, ignored);
  };
  auto model = GltfImporter::FromBytes(bytes, file.source.Describe(file.relative), sibling, error, &file.catalog.Budget());
  if (!model) return nullptr;
  if (model->meshes.empty()) {
    error = "holds no mesh";
    return nullptr;
  }
  auto mesh = model->FindMesh(file.name);
  return mesh ? mesh : model->meshes.front();
}

std::shared_ptr<Texture> LoadTexture(const AssetFile& file, std::string& error) {
  std::string bytes;
  if (!file.source.Read(file.relative, bytes, error)) return nullptr;
  auto texture = Texture::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                 file.source.Describe(file.relative), error, &file.catalog.Budget());
  if (!texture) return nullptr;
  texture->SetName(file.name);
  return texture;
}

}  // namespace

void RenderAssets::Register() {
  AssetLoaders::Register<Mesh>("Mesh", "meshes", {".gltf", ".glb"}, &LoadMesh,
                               [](const std::string& name) { return PrimitiveMesh::ByName(name); });
  AssetLoaders::Register<Texture>("Texture", "textures", {".png", ".jpg"}, &LoadTexture);
  Resources::RegisterType<Material>();
}

}  // namespace engine
