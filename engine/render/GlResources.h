#pragma once
// GPU copies of meshes and textures, made on first use and refreshed when the CPU
// object's version changes. Copies of destroyed objects are freed by Collect().
#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Object;
class Texture;
class RenderTexture;

class GlResources {
 public:
  struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint skinBuffer = 0;  // bone indices and weights, for skinned meshes only
    bool skinned = false;
    std::vector<std::pair<GLsizei, GLsizei>> subMeshes;  // first index, index count
    uint64_t version = 0;
    uint64_t layoutVersion = 0;  // the mesh's layout when the buffers were last sized
  };
  struct GpuTexture {
    GLuint texture = 0;
    GLuint framebuffer = 0;   // render textures only
    GLuint depthBuffer = 0;   // render textures only
    uint64_t version = 0;
  };

  GlResources();
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  // Null for a mesh that cannot be drawn (no vertices, or indices out of range).
  const GpuMesh* Mesh(const engine::Mesh& mesh);
  GLuint Texture(const engine::Texture& texture);
  // The framebuffer a camera draws into; created with its colour texture.
  const GpuTexture& Target(const RenderTexture& texture);
  // A float texture holding a skinned draw's bone matrices (four texels a bone), refreshed
  // when `version` changes; `owner` identifies the palette (its renderer).
  GLuint BoneTexture(const Object& owner, const std::vector<glm::mat4>& bones, uint64_t version);
  GLuint WhiteTexture() const { return white_; }
  GLuint BlackCube() const { return blackCube_; }

  // Frees GPU copies whose CPU object no longer exists.
  void Collect();

 private:
  template <class T>
  struct Entry {
    std::weak_ptr<const Object> owner;
    bool owned = false;
    T gpu;
  };
  void Upload(const engine::Mesh& mesh, GpuMesh& gpu);
  void Upload(const engine::Texture& texture, GpuTexture& gpu);
  static void Free(GpuMesh& gpu);
  static void Free(GpuTexture& gpu);

  std::unordered_map<uint64_t, Entry<GpuMesh>> meshes_;
  std::unordered_map<uint64_t, Entry<GpuTexture>> textures_;
  std::unordered_map<uint64_t, Entry<GpuTexture>> boneTextures_;
  GLuint white_ = 0;
  GLuint blackCube_ = 0;
};

}  // namespace engine
