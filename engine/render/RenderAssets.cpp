/*
 * Teaches the asset system to load meshes, textures and materials. Register hands over a loader
 * function for meshes and one for textures; each reads the file's bytes from its source, decodes
 * them against the catalog's budget and returns null with `error` for the caller when that fails.
 * Textures with the cube suffix take a further step that cuts the picture into faces.
 */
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
  // The slash is kept: "cars/taxi.gltf" gives "cars/", and a file at the top gives "".
  const std::string folder = slash == std::string::npos ? "" : file.relative.substr(0, slash + 1);
  // Buffers and images the model names come from the same source, beside the model.
  const GltfImporter::ReadFile sibling = [&](const std::string& relative, std::string& out) {
    std::string ignored;
    // The joined path is checked before the source is asked, so a name that ContentPath refuses is
    // not read.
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

// Six square faces stacked top to bottom in the order +X, -X, +Y, -Y, +Z, -Z.
std::shared_ptr<Texture> CubeFromStrip(const Texture& strip, const std::string& name, std::string& error) {
  const int size = strip.Width();
  // A strip 256 wide must be 1536 high.
  if (size <= 0 || strip.Height() != 6 * size) {
    error = name + " is no cube map: its picture must be six squares stacked, " + std::to_string(size) + " by " +
            std::to_string(6 * size) + " pixels";
    return nullptr;
  }
  auto cube = Texture::Cube(size);
  const std::vector<uint8_t>& rows = strip.Pixels();  // bottom-up: the top face comes last
  const size_t faceBytes = static_cast<size_t>(size) * static_cast<size_t>(size) * 4;
  for (int face = 0; face < 6; ++face) {
    // Face 0 starts at 5 * faceBytes and face 5 at 0. Rows inside a face keep their bottom-up
    // order.
    const auto begin = rows.begin() + static_cast<std::ptrdiff_t>(faceBytes * static_cast<size_t>(5 - face));
    cube->SetPixelData(std::vector<uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(faceBytes)), face);
  }
  // The cube is a new texture, so the strip's filter has to be carried over.
  cube->filterMode = strip.filterMode;
  return cube;
}

std::shared_ptr<Texture> LoadTexture(const AssetFile& file, std::string& error) {
  std::string bytes;
  if (!file.source.Read(file.relative, bytes, error)) return nullptr;
  auto texture = Texture::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                 file.source.Describe(file.relative), error, &file.catalog.Budget());
  if (!texture) return nullptr;
  if (file.name.ends_with(RenderAssets::kCubeSuffix)) {
    texture = CubeFromStrip(*texture, file.name, error);
    if (!texture) return nullptr;
  }
  // Named after the cube step, which may have replaced the texture.
  texture->SetName(file.name);
  return texture;
}

}  // namespace

void RenderAssets::Register() {
  // The last argument offers the built-in shapes by name and gives null for other names.
  AssetLoaders::Register<Mesh>("Mesh", "meshes", {".gltf", ".glb"}, &LoadMesh,
                               [](const std::string& name) { return PrimitiveMesh::ByName(name); });
  AssetLoaders::Register<Texture>("Texture", "textures", {".png", ".jpg"}, &LoadTexture);
  Resources::RegisterType<Material>();
}

}  // namespace engine
