#pragma once
// Meshes, materials and textures read from glTF 2.0 files (.gltf with its buffers and
// images, or a single .glb). Each glTF mesh becomes one Mesh whose primitives are its
// sub-meshes; node transforms are not applied. glTF's right-handed, counter-clockwise
// data is mirrored on x into the engine's left-handed, clockwise frame, so a model
// that faces +Z in its file faces forward here; texture rows are flipped to bottom-up.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class DecodeBudget;

// One animated node of a glTF animation, resampled onto the union of its channels' key
// times and mirrored into the engine's frame like the meshes.
struct GltfNodeTrack {
  std::string path;  // node names from a scene root down to the node, joined by "/"
  std::vector<float> times;
  std::vector<Vec3> positions;  // empty or one per time
  std::vector<Quat> rotations;  // empty or one per time
  std::vector<Vec3> scales;     // empty or one per time
};

struct GltfAnimation {
  std::string name;  // as in the file ("animation<i>" when unnamed)
  float length = 0;  // s, the last key time
  std::vector<GltfNodeTrack> tracks;
};

struct GltfModel {
  std::vector<std::shared_ptr<Mesh>> meshes;  // named as in the file ("mesh<i>" when unnamed)
  // Per mesh, the index into `materials` of each sub-mesh; -1 where the file names none.
  std::vector<std::vector<int>> subMeshMaterials;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<std::shared_ptr<Texture>> textures;  // one per glTF image; null when unreadable
  // Per mesh drawn with a skin, the names of its bones in bind-pose order (empty otherwise).
  // Skinned meshes carry their bone weights (JOINTS_0, WEIGHTS_0) and bind poses.
  std::vector<std::vector<std::string>> boneNames;
  std::vector<GltfAnimation> animations;

  // The first mesh of that name, or null.
  std::shared_ptr<Mesh> FindMesh(std::string_view name) const;
  // The materials of mesh `index`, one per sub-mesh (null where there is none).
  std::vector<std::shared_ptr<Material>> MaterialsOf(size_t index) const;
};

class GltfImporter {
 public:
  // Reads a file the model names (a buffer or image), relative to the model's folder
  // with "/" separators. False when it does not exist or cannot be read.
  using ReadFile = std::function<bool(const std::string& relative, std::string& out)>;

  // `name` is how messages call the model; a name ending in ".glb" (or bytes starting
  // with the glTF binary magic) is read as binary. Files outside the model's folder
  // (absolute paths, "..") are refused. `error` says what is wrong, without the name
  // (LoadFile puts the path in front). The pictures it holds are charged to `budget`.
  static std::optional<GltfModel> FromBytes(std::string_view bytes, const std::string& name,
                                            const ReadFile& readSibling, std::string& error,
                                            DecodeBudget* budget = nullptr);
  static std::optional<GltfModel> LoadFile(const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
