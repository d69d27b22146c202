/*
 * Turns a skinned mesh and the shared skeleton into one glTF model in memory and hands it to
 * WriteGlb. The vertex streams are flattened first, then stored as accessors, and then the nodes,
 * the skin and the scene are added, which refer to each other by index. Those indices fix the
 * order: node 0 is the mesh and bone b is node b + 1.
 */
#include "tools/chargen/GltfWriter.h"

#include <cstring>

#include <tiny_gltf.h>

#include "tools/chargen/Skeleton.h"
#include "tools/scenekit/GltfAccessor.h"

namespace chargen {
bool WriteSkinnedGlb(const std::filesystem::path& file, const std::string& meshName, const SkinnedMesh& mesh,
                     std::string& error) {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "chargen";
  model.buffers.resize(1);

  // The vertex count comes from positions alone, so normals, colors and weights must be at least
  // as long.
  const size_t n = mesh.positions.size();
  std::vector<float> positions, normals, colors, weights;
  std::vector<uint8_t> joints;
  // Started inside out so that the first vertex sets both ends. glTF demands these bounds for
  // positions, and they are taken after the mirroring: x from 1 to 3 is stored as -3 to -1.
  std::vector<double> minimum(3, 1e9), maximum(3, -1e9);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec3 p(-mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z);
    for (int k = 0; k < 3; ++k) {
      positions.push_back(p[k]);
      minimum[static_cast<size_t>(k)] = std::min<double>(minimum[static_cast<size_t>(k)], p[k]);
      maximum[static_cast<size_t>(k)] = std::max<double>(maximum[static_cast<size_t>(k)], p[k]);
    }
    normals.insert(normals.end(), {-mesh.normals[i].x, mesh.normals[i].y, mesh.normals[i].z});
    colors.insert(colors.end(), {mesh.colors[i].r, mesh.colors[i].g, mesh.colors[i].b, mesh.colors[i].a});
    for (int k = 0; k < 4; ++k) {
      // Stored in a byte, so bone indices must stay below 256.
      joints.push_back(static_cast<uint8_t>(mesh.weights[i].bones[k]));
      weights.push_back(mesh.weights[i].weights[k]);
    }
  }
  // A copy, since the caller's mesh is const. The corners 0 1 2 become 0 2 1.
  std::vector<uint32_t> indices = mesh.indices;
  // Mirroring turns the engine's clockwise front faces into glTF's counter-clockwise ones.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);

  tinygltf::Primitive primitive;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  primitive.attributes["POSITION"] = scenekit::AddGltfAccessor(model, positions.data(), positions.size() * 4, n,
                                                 TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
  // Has to come before the next accessor is added, while back() is still the positions.
  model.accessors.back().minValues = minimum;
  model.accessors.back().maxValues = maximum;
  primitive.attributes["NORMAL"] = scenekit::AddGltfAccessor(model, normals.data(), normals.size() * 4, n,
                                               TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
  primitive.attributes["COLOR_0"] = scenekit::AddGltfAccessor(model, colors.data(), colors.size() * 4, n,
                                                TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
  primitive.attributes["JOINTS_0"] = scenekit::AddGltfAccessor(model, joints.data(), joints.size(), n,
                                                 TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
  primitive.attributes["WEIGHTS_0"] = scenekit::AddGltfAccessor(model, weights.data(), weights.size() * 4, n,
                                                  TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
  primitive.indices = scenekit::AddGltfAccessor(model, indices.data(), indices.size() * 4, indices.size(),
                                  TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
  tinygltf::Mesh gltfMesh;
  gltfMesh.name = meshName;
  gltfMesh.primitives.push_back(primitive);
  model.meshes.push_back(gltfMesh);

  // Nodes: the mesh, then one per bone (children by parent).
  tinygltf::Node meshNode;
  meshNode.name = meshName;
  meshNode.mesh = 0;
  meshNode.skin = 0;
  model.nodes.push_back(meshNode);
  const auto& bones = Skeleton();
  tinygltf::Skin skin;
  std::vector<float> inverseBind;
  for (size_t b = 0; b < bones.size(); ++b) {
    tinygltf::Node node;
    node.name = bones[b].name;
    node.translation = {-bones[b].offset.x, bones[b].offset.y, bones[b].offset.z};
    model.nodes.push_back(node);
    skin.joints.push_back(static_cast<int>(b) + 1);
    // Rest rotations are identity, so each bind matrix only undoes the bone's position.
    const glm::vec3 rest = RestPosition(static_cast<int>(b));
    // Written column by column, so the last four are the translation, the negated mirrored
    // position: a bone at (0.2, 1, 0) rests at (-0.2, 1, 0) in the file and gets (0.2, -1, 0).
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, rest.x, -rest.y, -rest.z, 1};
    inverseBind.insert(inverseBind.end(), m, m + 16);
  }
  // A second pass, so a parent's node exists whatever the order of the bones. A negative parent
  // marks a root.
  for (size_t b = 0; b < bones.size(); ++b)
    if (bones[b].parent >= 0) model.nodes[static_cast<size_t>(bones[b].parent) + 1].children.push_back(static_cast<int>(b) + 1);
  // Relies on bone 0 being the skeleton's only root, as the scene also lists just nodes 0 and 1.
  skin.skeleton = 1;
  skin.inverseBindMatrices = scenekit::AddGltfAccessor(model, inverseBind.data(), inverseBind.size() * 4, bones.size(),
                                         TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
  model.skins.push_back(skin);
  tinygltf::Scene scene;
  scene.nodes = {0, 1};
  model.scenes.push_back(scene);
  model.defaultScene = 0;

  return scenekit::WriteGlb(model, file, meshName, error);
}

}  // namespace chargen
