/*
 * Keeps one GPU copy per engine object in maps keyed by instance id and refreshes it lazily: a
 * lookup finds or makes the entry, compares its stored version with the object's and uploads when
 * they differ. A mesh becomes an interleaved vertex buffer, an index buffer and, when skinned, a
 * second vertex buffer under the same vertex array. Render textures share the texture map but get
 * a framebuffer instead of pixels. Uploads change GL bindings without restoring them, so callers
 * bind what they need after a lookup. A current context is required, and Collect() invalidates
 * pointers to the entries it erases.
 */
#include "engine/render/GlResources.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// CPU-side layout of the skin buffer; the offsets and stride given to attributes 5 and 6 are taken
// from it.
struct SkinVertex {
  float bones[4];  // indices as floats: exact below 2^24, and GLES 3.0 reads them like any attribute
  float weights[4];
};

// Bone indices and weights at attributes 5 and 6 of the bound vertex array, for meshes
// whose every vertex has them; other meshes leave the attributes off.
void UploadSkin(const engine::Mesh& mesh, GlResources::GpuMesh& gpu) {
  const size_t n = mesh.Vertices().size();
  // Weights must match the vertices one to one and bind poses must exist; a partial set counts as
  // no skin.
  gpu.skinned = n > 0 && mesh.BoneWeights().size() == n && !mesh.BindPoses().empty();
  if (!gpu.skinned) {
    // The enable flags live in the vertex array, so a mesh that has lost its skin must switch them
    // off here.
    glDisableVertexAttribArray(5);
    glDisableVertexAttribArray(6);
    return;
  }
  const int boneCount = static_cast<int>(mesh.BindPoses().size());
  std::vector<SkinVertex> skin(n);
  for (size_t i = 0; i < n; ++i) {
    const BoneWeight& w = mesh.BoneWeights()[i];
    for (int k = 0; k < 4; ++k) {
      // An index outside the bind poses becomes bone 0 with weight 0, so it adds nothing and never
      // selects a matrix beyond the palette. With 20 bones, index 20 is already out.
      const bool valid = w.index[k] >= 0 && w.index[k] < boneCount;
      skin[i].bones[k] = valid ? static_cast<float>(w.index[k]) : 0.f;
      skin[i].weights[k] = valid ? w.weight[k] : 0.f;
    }
  }
  if (gpu.skinBuffer == 0) glGenBuffers(1, &gpu.skinBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.skinBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(SkinVertex)), skin.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(SkinVertex));
  // These calls record the buffer bound to GL_ARRAY_BUFFER at this moment, so the skin buffer has
  // to be bound before them.
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SkinVertex, bones)));
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SkinVertex, weights)));
}

// One interleaved vertex of 56 bytes (12 + 12 + 8 + 16 + 8). Upload() derives attributes 0 to 4
// from these offsets, so a changed member needs its attribute call changed with it.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  float color[4];
  float uv2[2];
};

// An optional attribute is used only when it has exactly one value per vertex; any other length,
// including none, selects the default in Upload().
template <class T>
bool Fits(const std::vector<T>& attribute, size_t vertexCount) {
  return attribute.size() == vertexCount;
}

// The entry of `object`, made on first use. Objects held by shared_ptr are watched, so
// Collect() frees their copy once they are gone; others keep theirs.
template <class Map>
typename Map::mapped_type& EntryFor(Map& map, const Object& object) {
  // An existing entry is returned untouched; owner and owned are filled in only when the id is
  // new.
  auto [it, added] = map.try_emplace(object.InstanceId());
  if (added) {
    it->second.owner = object.weak_from_this();
    // For an object no shared_ptr holds, weak_from_this() gives an empty pointer that already
    // counts as expired. Recording that here lets Collect() tell "never shared" from "shared and
    // now gone".
    it->second.owned = !it->second.owner.expired();
  }
  return it->second;
}

}  // namespace

// Makes the two 1x1 fallback textures, so a context must be current before construction.
GlResources::GlResources() {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  const uint8_t black[4] = {0, 0, 0, 255};
  glGenTextures(1, &blackCube_);
  glBindTexture(GL_TEXTURE_CUBE_MAP, blackCube_);
  // A cube map is complete only when all six faces have the same size and format; the face enums
  // are consecutive, which makes the addition valid.
  for (int face = 0; face < 6; ++face)
    glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8, 1, 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, black);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlResources::~GlResources() {
  // Without a current context GL calls have nothing to act on, so the deletes are skipped.
  if (!Window::HasCurrentContext()) return;
  for (auto& [id, entry] : meshes_) Free(entry.gpu);
  for (auto& [id, entry] : textures_) Free(entry.gpu);
  for (auto& [id, entry] : boneTextures_) Free(entry.gpu);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &blackCube_);
}

// Returns the up-to-date copy, uploading first when versions differ. A fresh entry carries version
// 0, so a mesh has to report a nonzero version to get its first upload. The pointer survives later
// insertions, because unordered_map does not move its elements, but not the erasure of this entry
// in Collect().
const GlResources::GpuMesh* GlResources::Mesh(const engine::Mesh& mesh) {
  if (!mesh.IsDrawable()) return nullptr;
  auto& entry = EntryFor(meshes_, mesh);
  if (entry.gpu.version != mesh.Version()) Upload(mesh, entry.gpu);
  return &entry.gpu;
}

// Rebuilds the vertex data on any version change, but indices, submesh ranges, skin data and
// attribute layout only when the layout version differs as well. A change to one of those must
// therefore move LayoutVersion().
void GlResources::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  const size_t n = mesh.Vertices().size();
  const bool normals = Fits(mesh.Normals(), n), uv = Fits(mesh.Uv(), n), colors = Fits(mesh.Colors(), n);
  const bool uv2 = Fits(mesh.Uv2(), n);
  std::vector<Vertex> vertices(n);
  for (size_t i = 0; i < n; ++i) {
    Vertex& v = vertices[i];
    // Copies 12 raw bytes, which relies on Vec3 being three packed floats; the Vec2 copies below
    // rely on the same for two.
    std::memcpy(v.position, &mesh.Vertices()[i], sizeof v.position);
    const Vec3 normal = normals ? mesh.Normals()[i] : Vec3(0, 1, 0);
    std::memcpy(v.normal, &normal, sizeof v.normal);
    const Vec2 coord = uv ? mesh.Uv()[i] : Vec2(0.f);
    std::memcpy(v.uv, &coord, sizeof v.uv);
    const Color c = colors ? mesh.Colors()[i] : Color::White();
    v.color[0] = c.r;
    v.color[1] = c.g;
    v.color[2] = c.b;
    v.color[3] = c.a;
    const Vec2 coord2 = uv2 ? mesh.Uv2()[i] : Vec2(0.f);
    std::memcpy(v.uv2, &coord2, sizeof v.uv2);
  }
  if (gpu.layoutVersion == mesh.LayoutVersion()) {
    // Only positions or normals moved: the buffers keep their size and the indices stand.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    // Writes into existing storage, so the vertex count must equal the one the buffer was sized
    // for. No vertex array is bound because GL_ARRAY_BUFFER is not part of its state.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data());
    gpu.version = mesh.Version();
    return;
  }
  std::vector<uint32_t> indices;
  gpu.subMeshes.clear();
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const auto& list = mesh.Triangles(s);
    // Ranges count indices, not bytes, in the joined list: submeshes of 6 and 3 indices give (0,
    // 6) and (6, 3). The entry is added before the insert, while indices.size() is still the
    // start.
    gpu.subMeshes.emplace_back(static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(list.size()));
    indices.insert(indices.end(), list.begin(), list.end());
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_DYNAMIC_DRAW);
  // The element buffer binding belongs to the vertex array, so it must happen while gpu.vao is
  // bound; binding it earlier would attach it elsewhere.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_DYNAMIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv2)));
  UploadSkin(mesh, gpu);
  glBindVertexArray(0);
  // Both versions are stored last, once buffers and attributes match the mesh.
  gpu.version = mesh.Version();
  gpu.layoutVersion = mesh.LayoutVersion();
}

// Render textures go through Target(), so sampling one before any camera has drawn into it still
// creates it. Others upload when their version differs from the stored one, which starts at 0.
GLuint GlResources::Texture(const engine::Texture& texture) {
  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) return Target(*target).texture;
  auto& entry = EntryFor(textures_, texture);
  if (entry.gpu.version != texture.Version()) Upload(texture, entry.gpu);
  return entry.gpu.texture;
}

// Sends every face at level 0, then builds mipmaps and sets the sampling state. Filter and wrap
// modes are read here only, so a change to them takes effect at the next version change.
void GlResources::Upload(const engine::Texture& texture, GpuTexture& gpu) {
  if (gpu.texture == 0) glGenTextures(1, &gpu.texture);
  const GLenum target = texture.IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
  glBindTexture(target, gpu.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int face = 0; face < texture.FaceCount(); ++face) {
    const GLenum faceTarget = texture.IsCube() ? static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face) : target;
    glTexImage2D(faceTarget, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels(face).data());
  }
  const bool bilinear = texture.filterMode == FilterMode::Bilinear;
  // Has to follow the face loop: mipmaps derive from level 0, and a cube map needs all its faces
  // first.
  glGenerateMipmap(target);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, bilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, bilinear ? GL_LINEAR : GL_NEAREST);
  // Cube maps clamp whatever their wrap mode says, since repeating a face would sample its
  // opposite edge at the seams.
  const GLint wrap = texture.wrapMode == WrapMode::Repeat && !texture.IsCube() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
  if (texture.IsCube()) glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  gpu.version = texture.Version();
}

// Creates colour texture, depth-stencil buffer and framebuffer together on first use. Later calls
// return at the framebuffer check without comparing versions, so the size is fixed by the first
// call.
const GlResources::GpuTexture& GlResources::Target(const RenderTexture& texture) {
  auto& entry = EntryFor(textures_, texture);
  GpuTexture& gpu = entry.gpu;
  if (gpu.framebuffer != 0) return gpu;
  glGenTextures(1, &gpu.texture);
  glBindTexture(GL_TEXTURE_2D, gpu.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Only level 0 exists, and GL's default minifying filter expects mipmaps, so the filter must be
  // set for the texture to be complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &gpu.depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
  glGenFramebuffers(1, &gpu.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depthBuffer);
  // Leaves the default framebuffer bound, so a caller that draws into the target binds it after
  // this call.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gpu.version = texture.Version();
  return gpu;
}

GLuint GlResources::BoneTexture(const Object& owner, const std::vector<glm::mat4>& bones, uint64_t version) {
  auto& entry = EntryFor(boneTextures_, owner);
  GpuTexture& gpu = entry.gpu;
  // Testing the texture name too makes the first call upload even when the caller's version is 0.
  if (gpu.texture != 0 && gpu.version == version) return gpu.texture;
  if (gpu.texture == 0) glGenTextures(1, &gpu.texture);
  glBindTexture(GL_TEXTURE_2D, gpu.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // One column of the matrix a texel, read back with texelFetch.
  const auto width = static_cast<GLsizei>(std::max<size_t>(bones.size(), 1) * 4);
  // An empty palette still yields a valid texture of one identity matrix, 4 texels wide. Three
  // bones give 12 texels, with bone 2 starting at texel 8.
  const glm::mat4 identity(1.f);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, 1, 0, GL_RGBA, GL_FLOAT,
               bones.empty() ? &identity[0][0] : &bones[0][0][0]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gpu.version = version;
  return gpu.texture;
}

// Deletes GL names, so it needs a current context. Entries not owned by a shared_ptr are passed
// over and last until the destructor.
void GlResources::Collect() {
  auto sweep = [](auto& map) {
    for (auto it = map.begin(); it != map.end();) {
      if (it->second.owned && it->second.owner.expired()) {
        Free(it->second.gpu);
        // erase() invalidates the current iterator and returns the next one, hence no increment in
        // the loop header.
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(meshes_);
  sweep(textures_);
  sweep(boneTextures_);
}

void GlResources::Free(GpuMesh& gpu) {
  if (gpu.vao != 0) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vertexBuffer != 0) glDeleteBuffers(1, &gpu.vertexBuffer);
  if (gpu.indexBuffer != 0) glDeleteBuffers(1, &gpu.indexBuffer);
  if (gpu.skinBuffer != 0) glDeleteBuffers(1, &gpu.skinBuffer);
  // Resetting names and versions to zero returns the struct to its never-uploaded state.
  gpu = {};
}

void GlResources::Free(GpuTexture& gpu) {
  if (gpu.texture != 0) glDeleteTextures(1, &gpu.texture);
  if (gpu.framebuffer != 0) glDeleteFramebuffers(1, &gpu.framebuffer);
  if (gpu.depthBuffer != 0) glDeleteRenderbuffers(1, &gpu.depthBuffer);
  gpu = {};
}

}  // namespace engine
