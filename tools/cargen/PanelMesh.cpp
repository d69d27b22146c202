/*
 * Builds a box whose faces are divided into a grid of small cells, and saves such a mesh as a
 * binary glTF file. DividedBox lays out the six sides through Face, which appends to the shared
 * vertex and index lists. WritePanelGlb converts a copy to glTF's handedness and leaves the mesh
 * it was given unchanged.
 */
#include "tools/cargen/PanelMesh.h"

#include <algorithm>
#include <cmath>

#include <tiny_gltf.h>

#include "tools/scenekit/GltfAccessor.h"

namespace cargen {
namespace {

using scenekit::Vec3;

Vec3 Cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// One face: `normal` outwards, spanned by `u` and `v` (half extents included) from its centre.
void Face(PanelMesh& mesh, const Vec3& centre, const Vec3& normal, const Vec3& u, const Vec3& v, float cell) {
  // Rounded up, so cells are at most `cell` long: a side of 1.8 with cell 0.25 gives 7.2, hence 8
  // cells of 0.225. At least one cell is made even for a side of no length. `cell` must be above
  // zero.
  const int nu = std::max(1, static_cast<int>(std::ceil(2 * Length(u) / cell)));
  const int nv = std::max(1, static_cast<int>(std::ceil(2 * Length(v) / cell)));
  // Faces share no vertices, so that each keeps its own flat normal at the box's edges. Indices
  // therefore start from the vertices already in the mesh.
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (int j = 0; j <= nv; ++j) {
    for (int i = 0; i <= nu; ++i) {
      const float a = 2.f * static_cast<float>(i) / static_cast<float>(nu) - 1.f;
      const float b = 2.f * static_cast<float>(j) / static_cast<float>(nv) - 1.f;
      mesh.positions.push_back(centre + u * a + v * b);
      mesh.normals.push_back(normal);
    }
  }
  // A row holds nu + 1 vertices, one more than its cells.
  const auto at = [first, nu](int i, int j) { return first + static_cast<uint32_t>(j * (nu + 1) + i); };
  // Clockwise seen from outside: the corners' cross product points along the normal.
  const bool flip = Dot(Cross(u, v), normal) < 0;
  for (int j = 0; j < nv; ++j) {
    for (int i = 0; i < nu; ++i) {
      const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      // Both orders split the cell along the same diagonal from a to c and differ just in the way
      // round.
      if (flip) {
        mesh.indices.insert(mesh.indices.end(), {a, d, c, a, c, b});
      } else {
        mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
      }
    }
  }
}

}  // namespace

// The box is centred on the origin and `size` is its full extent. Opposite sides are given the
// same u and v, so one of the two needs its winding flipped, which Face works out from the normal.
PanelMesh DividedBox(const Vec3& size, float cell) {
  PanelMesh mesh;
  const Vec3 h = size * 0.5f;
  const Vec3 x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
  Face(mesh, x, {1, 0, 0}, y, z, cell);
  Face(mesh, x * -1, {-1, 0, 0}, y, z, cell);
  Face(mesh, y, {0, 1, 0}, x, z, cell);
  Face(mesh, y * -1, {0, -1, 0}, x, z, cell);
  Face(mesh, z, {0, 0, 1}, x, y, cell);
  Face(mesh, z * -1, {0, 0, -1}, x, y, cell);
  return mesh;
}

bool WritePanelGlb(const std::filesystem::path& root, const std::string& name, const PanelMesh& mesh,
                   std::string& error) {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "cargen";
  model.buffers.resize(1);
  // glTF is right-handed: x is mirrored, which also turns the winding round.
  std::vector<float> positions, normals;
  // glTF requires these bounds for positions. They are taken after x is mirrored, since they must
  // describe the values stored in the file.
  std::vector<double> minimum(3, 1e9), maximum(3, -1e9);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const float p[3] = {-mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z};
    for (size_t k = 0; k < 3; ++k) {
      positions.push_back(p[k]);
      minimum[k] = std::min<double>(minimum[k], p[k]);
      maximum[k] = std::max<double>(maximum[k], p[k]);
    }
    normals.insert(normals.end(), {-mesh.normals[i].x, mesh.normals[i].y, mesh.normals[i].z});
  }
  std::vector<uint32_t> indices = mesh.indices;
  // Mirroring alone would leave the triangles facing inwards. Swapping two corners of each makes
  // them counter-clockwise from outside, which is glTF's front side.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  const size_t n = mesh.positions.size();
  tinygltf::Primitive primitive;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  primitive.attributes["POSITION"] = scenekit::AddGltfAccessor(model, positions.data(), positions.size() * 4, n,
                                                 TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                                 TINYGLTF_TARGET_ARRAY_BUFFER);
  // back() has to be the position accessor, so the bounds are set before the normals are added.
  model.accessors.back().minValues = minimum;
  model.accessors.back().maxValues = maximum;
  primitive.attributes["NORMAL"] = scenekit::AddGltfAccessor(model, normals.data(), normals.size() * 4, n,
                                               TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                               TINYGLTF_TARGET_ARRAY_BUFFER);
  // Indices are 32 bits wide, so a finely divided panel may go past 65,535 vertices.
  primitive.indices = scenekit::AddGltfAccessor(model, indices.data(), indices.size() * 4, indices.size(),
                                  TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
  tinygltf::Mesh gltfMesh;
  gltfMesh.name = name;
  gltfMesh.primitives.push_back(primitive);
  model.meshes.push_back(gltfMesh);
  tinygltf::Node node;
  node.name = name;
  // The zeros here and below are indices: the file holds one mesh, one node and one scene.
  node.mesh = 0;
  model.nodes.push_back(node);
  tinygltf::Scene scene;
  scene.nodes = {0};
  model.scenes.push_back(scene);
  model.defaultScene = 0;

  // The name may carry folders: "Cars/Body3" goes to meshes/Cars/Body3.glb under the root.
  return scenekit::WriteGlb(model, root / "meshes" / (name + ".glb"), name, error);
}

}  // namespace cargen
