/*
 * Converts glTF bytes into engine textures, materials, meshes, animations and skins. tinygltf
 * parses the document and calls back for sibling files and images through one shared Context;
 * AccessorReader then unpacks buffer data for MeshBuilder, ReadAnimation and ReadSkin. The order
 * matters: textures before the materials that point at them, meshes before the skins attached to
 * them, node paths before animation tracks. Vertices, bind matrices and animation keys are all
 * mirrored on x, so a change to that convention must touch the three together. Any hard failure
 * drops the whole model and leaves its reason in the error string.
 */
#include "engine/render/GltfImporter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// glTF reuses OpenGL's enum numbers for primitive modes and sampler settings, so these are
// GL_TRIANGLES, GL_CLAMP_TO_EDGE and GL_NEAREST.
constexpr int kModeTriangles = 4;
constexpr int kWrapClamp = 33071;
constexpr int kFilterNearest = 9728;

// State handed to the tinygltf callbacks as their void* user pointer. The reader and budget are
// borrowed from the FromBytes() caller; images is indexed by glTF image number and may hold nulls.
struct Context {
  const GltfImporter::ReadFile* read = nullptr;
  DecodeBudget* budget = nullptr;
  std::vector<std::shared_ptr<Texture>> images;
  std::string name;
};

// "./a/b.png" → "a/b.png"; empty for anything that leaves the model's folder.
std::string Confined(const std::string& path) {
  std::string p = path;
  while (p.rfind("./", 0) == 0) p.erase(0, 2);
  // Tested after the strip, so ".//a" has become "/a" and is refused as well. The colon test
  // covers drive letters and URI schemes.
  if (p.empty() || p[0] == '/' || p[0] == '\\' || p.find(':') != std::string::npos) return {};
  std::stringstream parts(p);
  std::string part;
  // Only a whole component equal to ".." is refused: "a..b.png" passes, while "a/../b.png" fails
  // even though it would end up inside the folder. Backslashes are refused because some platforms
  // treat them as separators.
  while (std::getline(parts, part, '/'))
    if (part == ".." || part.find('\\') != std::string::npos) return {};
  return p;
}

// The sibling reader is the only access to files, so existence is found out by reading the file
// and dropping its bytes. An empty reader means nothing exists.
bool FileExists(const std::string& path, void* user) {
  auto* ctx = static_cast<Context*>(user);
  std::string ignored;
  const std::string relative = Confined(path);
  return !relative.empty() && *ctx->read && (*ctx->read)(relative, ignored);
}

// Paths go on exactly as written; no home folder or environment variable is expanded.
std::string ExpandFilePath(const std::string& path, void*) { return path; }

bool ReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
  auto* ctx = static_cast<Context*>(user);
  const std::string relative = Confined(path);
  std::string bytes;
  if (relative.empty()) {
    if (err) *err = "refused: outside the model's folder";
    return false;
  }
  // An empty std::function is tested first because calling one throws.
  if (!*ctx->read || !(*ctx->read)(relative, bytes)) {
    if (err) *err = "cannot read";
    return false;
  }
  out->assign(bytes.begin(), bytes.end());
  return true;
}

bool WriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  if (err) *err = "models are read-only";
  return false;
}

// Images are decoded by the engine's own loader, rows bottom-up like every texture.
bool LoadImage(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
               const unsigned char* bytes, int size, void* user) {
  auto* ctx = static_cast<Context*>(user);
  const std::string label = ctx->name + " image " + std::to_string(index);
  std::string problem;
  // A negative size becomes an empty span instead of wrapping to a huge size_t.
  auto texture = Texture::Decode({bytes, static_cast<size_t>(std::max(size, 0))}, label, problem, ctx->budget);
  if (!texture) {
    // Appended, so messages gathered earlier in the same load are kept.
    if (err) *err += label + ": " + problem + "\n";
    return false;
  }
  image->width = texture->Width();
  image->height = texture->Height();
  // Placed by index instead of pushed, so slot i stays image i. If image 3 arrives first, the
  // vector grows to 4 and slots 0 to 2 are null until filled.
  if (ctx->images.size() <= static_cast<size_t>(index)) ctx->images.resize(static_cast<size_t>(index) + 1);
  ctx->images[static_cast<size_t>(index)] = std::move(texture);
  return true;
}

// Reads accessor elements as floats (normalised integers scaled to 0..1), or explains
// why it cannot.
class AccessorReader {
 public:
  // Holds references only: the model and the error string must outlive the reader, and failures
  // overwrite that string.
  AccessorReader(const tinygltf::Model& model, std::string& error) : model_(model), error_(error) {}

  // Accepts floats, unsigned bytes and unsigned shorts: byte 51 becomes 0.2 and 65535 as a short
  // becomes 1. Other component types are refused. Values are copied with memcpy because buffer
  // offsets need not suit a float's alignment.
  bool Floats(int index, int components, std::vector<float>& out) {
    return ReadComponents(index, components, out, "has a component type vertex data cannot use",
                          [](int type, const unsigned char* p, float& v) {
                            switch (type) {
                              case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, p, 4); return true;
                              case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = static_cast<float>(*p) / 255.f; return true;
                              case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                                uint16_t s;
                                std::memcpy(&s, p, 2);
                                v = static_cast<float>(s) / 65535.f;
                                return true;
                              }
                              default: return false;
                            }
                          });
  }

  // Unsigned integer components as they are (bone indices), not normalised.
  bool Integers(int index, int components, std::vector<int>& out) {
    return ReadComponents(index, components, out, "holds bone indices of a type they cannot have",
                          [](int type, const unsigned char* p, int& v) {
                            switch (type) {
                              case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = *p; return true;
                              case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                                uint16_t s;
                                std::memcpy(&s, p, 2);
                                v = s;
                                return true;
                              }
                              default: return false;
                            }
                          });
  }

  // Widens byte, short or int indices to 32 bits. On failure the output may be partly filled, so
  // callers must not use it.
  bool Indices(int index, std::vector<uint32_t>& out) {
    const tinygltf::Accessor* a = Check(index, 1);
    if (a == nullptr) return false;
    out.resize(a->count);
    for (size_t i = 0; i < a->count; ++i) {
      const unsigned char* p = Element(*a, i);
      switch (a->componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: out[i] = *p; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t s;
          std::memcpy(&s, p, 2);
          out[i] = s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&out[i], p, 4); break;
        default: return Fail(index, "holds indices of a type indices cannot have");
      }
    }
    return true;
  }

  // Gives 0 for a missing accessor, including the -1 from Attribute(), so callers can test the
  // result without checking the index first.
  int Components(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= model_.accessors.size()) return 0;
    return tinygltf::GetNumComponentsInType(static_cast<uint32_t>(model_.accessors[static_cast<size_t>(index)].type));
  }

  // Also 0 for a missing accessor. MeshBuilder compares it with the vertex count before decoding
  // an optional attribute.
  size_t Count(int index) const {
    return index >= 0 && static_cast<size_t>(index) < model_.accessors.size() ? model_.accessors[static_cast<size_t>(index)].count : 0;
  }

 private:
  // Each element's `components` values, one `convert(componentType, bytes, value)` each; fails
  // with `why` when `convert` refuses the accessor's component type.
  template <class T, class Convert>
  bool ReadComponents(int index, int components, std::vector<T>& out, const char* why, Convert convert) {
    const tinygltf::Accessor* a = Check(index, components);
    if (a == nullptr) return false;
    const size_t size = static_cast<size_t>(tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a->componentType)));
    // Output is flat: element i starts at i * components, so the second of a list of Vec3 values
    // fills slots 3 to 5.
    out.resize(a->count * static_cast<size_t>(components));
    for (size_t i = 0; i < a->count; ++i)
      for (int c = 0; c < components; ++c) {
        // Element() applies the stride between elements; components inside one element are always
        // packed, so they step by their own size.
        const unsigned char* p = Element(*a, i) + static_cast<size_t>(c) * size;
        if (!convert(a->componentType, p, out[i * static_cast<size_t>(components) + static_cast<size_t>(c)]))
          return Fail(index, why);
      }
    return true;
  }

  // Returns false so that a caller can report and return in one statement.
  bool Fail(int index, const std::string& why) {
    error_ = "accessor " + std::to_string(index) + " " + why;
    return false;
  }

  // The accessor when every element it names lies inside its buffer.
  const tinygltf::Accessor* Check(int index, int components) {
    if (index < 0 || static_cast<size_t>(index) >= model_.accessors.size()) {
      Fail(index, "does not exist");
      return nullptr;
    }
    const tinygltf::Accessor& a = model_.accessors[static_cast<size_t>(index)];
    // A sparse accessor stores replacements apart from its buffer view; reading only the view
    // would give wrong values, so it is refused.
    if (a.sparse.isSparse) {
      Fail(index, "is sparse, which is not supported");
      return nullptr;
    }
    if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)) != components) {
      Fail(index, "has the wrong number of components");
      return nullptr;
    }
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= model_.bufferViews.size()) {
      Fail(index, "has no buffer view");
      return nullptr;
    }
    const tinygltf::BufferView& view = model_.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model_.buffers.size()) {
      Fail(index, "names a missing buffer");
      return nullptr;
    }
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (componentSize <= 0) {
      Fail(index, "has an unknown component type");
      return nullptr;
    }
    const size_t element = static_cast<size_t>(componentSize) * static_cast<size_t>(components);
    // A stride of 0 means tightly packed: three floats step by 12 bytes. Interleaved data gives
    // its own stride, which may not be smaller than one element.
    const size_t stride = view.byteStride != 0 ? view.byteStride : element;
    const size_t buffer = model_.buffers[static_cast<size_t>(view.buffer)].data.size();
    const size_t start = view.byteOffset + a.byteOffset;
    const size_t viewEnd = view.byteOffset + view.byteLength;
    // The last element needs its own bytes but no full stride: 3 elements of 12 bytes at stride 16
    // need 44 bytes, not 48. The count test comes first because count - 1 would wrap for an empty
    // accessor.
    if (a.count > 0 && (stride < element || viewEnd > buffer ||
                        start + stride * (a.count - 1) + element > viewEnd)) {
      Fail(index, "reaches past the end of its buffer");
      return nullptr;
    }
    return &a;
  }

  // Does no checking of its own; it relies on Check() having accepted the same accessor, and must
  // use the same stride rule.
  const unsigned char* Element(const tinygltf::Accessor& a, size_t i) const {
    const tinygltf::BufferView& view = model_.bufferViews[static_cast<size_t>(a.bufferView)];
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    const size_t element =
        static_cast<size_t>(componentSize) * static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)));
    const size_t stride = view.byteStride != 0 ? view.byteStride : element;
    return model_.buffers[static_cast<size_t>(view.buffer)].data.data() + view.byteOffset + a.byteOffset + stride * i;
  }

  const tinygltf::Model& model_;
  std::string& error_;
};

// Returns -1 for an absent attribute, which AccessorReader treats as a missing accessor.
int Attribute(const tinygltf::Primitive& p, const char* name) {
  const auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

Color FactorColor(const std::vector<double>& f, Color fallback) {
  // Fewer than three values count as not given; a missing fourth value means opaque.
  if (f.size() < 3) return fallback;
  return {static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
          f.size() > 3 ? static_cast<float>(f[3]) : 1.f};
}

// Follows two indices, from glTF texture to its source image, and returns null when either is out
// of range. It needs out.textures to be filled already.
std::shared_ptr<Texture> TextureOf(const tinygltf::Model& model, const GltfModel& out, int index) {
  if (index < 0 || static_cast<size_t>(index) >= model.textures.size()) return nullptr;
  const tinygltf::Texture& t = model.textures[static_cast<size_t>(index)];
  if (t.source < 0 || static_cast<size_t>(t.source) >= out.textures.size()) return nullptr;
  auto texture = out.textures[static_cast<size_t>(t.source)];
  if (texture && t.sampler >= 0 && static_cast<size_t>(t.sampler) < model.samplers.size()) {
    const tinygltf::Sampler& s = model.samplers[static_cast<size_t>(t.sampler)];
    // The engine texture has a single wrap mode, so clamping on either axis clamps both. The
    // settings land on the image's own Texture object, which glTF textures with the same source
    // share.
    if (s.wrapS == kWrapClamp || s.wrapT == kWrapClamp) texture->wrapMode = WrapMode::Clamp;
    if (s.magFilter == kFilterNearest) texture->filterMode = FilterMode::Point;
  }
  return texture;
}

// Maps alpha mode and sidedness to a shader name and the PBR factors to that shader's properties.
// The texture list in out must be complete, because TextureOf() looks images up there.
std::shared_ptr<Material> ToMaterial(const tinygltf::Model& model, const GltfModel& out, const tinygltf::Material& m,
                                     size_t index) {
  std::string shader = m.alphaMode == "BLEND"  ? "Transparent/Diffuse"
                       : m.alphaMode == "MASK" ? "Transparent/Cutout/Diffuse"
                                               : "Standard";
  // The suffix is joined to any of the three names: a double-sided BLEND material gets
  // "Transparent/Diffuse Double sided".
  if (m.doubleSided) shader += " Double sided";
  auto material = std::make_shared<Material>(shader);
  material->SetName(m.name.empty() ? "material" + std::to_string(index) : m.name);
  const auto& pbr = m.pbrMetallicRoughness;
  material->SetColor("_Color", FactorColor(pbr.baseColorFactor, Color::White()));
  if (auto t = TextureOf(model, out, pbr.baseColorTexture.index)) material->SetMainTexture(std::move(t));
  const Color emission = FactorColor(m.emissiveFactor, Color::Black());
  // The property is set only when a channel is above zero, so a black factor leaves the material
  // without an emission entry.
  if (emission.r > 0 || emission.g > 0 || emission.b > 0) material->SetColor("_EmissionColor", emission);
  // Glossiness is the inverse of roughness: 0.25 becomes 0.75. The clamp keeps out-of-range files
  // within 0 to 1.
  material->SetFloat("_Glossiness", static_cast<float>(1.0 - std::clamp(pbr.roughnessFactor, 0.0, 1.0)));
  if (m.alphaMode == "MASK") material->SetFloat("_Cutoff", static_cast<float>(m.alphaCutoff));
  return material;
}

// Appends one triangle primitive to the mesh being built; false with `error` when its
// data is unusable.
struct MeshBuilder {
  // Parallel arrays over the vertices added so far. After a successful Add() each has as many
  // entries as positions, with filler where a primitive lacked the attribute.
  std::vector<Vec3> positions, normals;
  std::vector<Vec4> tangents;
  std::vector<Vec2> uv, uv2;
  std::vector<Color> colors;
  std::vector<BoneWeight> bones;
  std::vector<std::vector<uint32_t>> subMeshes;
  // Normals and tangents are kept only if no primitive lacked them, because their zero filler is
  // not a usable direction. The others are kept if one primitive had them, since zero UVs, white
  // and default weights serve as defaults.
  bool allNormals = true, allTangents = true, anyUv = false, anyUv2 = false, anyColors = false, anyBones = false;

  // Adds one primitive as one submesh. A bad position or index accessor, or a bad triangle, fails
  // the call, while unusable optional attributes fall back to filler. A failed call leaves the
  // arrays partly extended, so the builder must be dropped.
  bool Add(AccessorReader& reader, const tinygltf::Primitive& p, std::string& error) {
    // A mode of -1 is taken as triangles, glTF's default when none is named.
    if (p.mode != kModeTriangles && p.mode != -1) {
      error = "only triangle primitives are supported";
      return false;
    }
    std::vector<float> f;
    // On this failure the local error stays empty, because the reader reports into its own string;
    // FromBytes() picks the message from there.
    if (!reader.Floats(Attribute(p, "POSITION"), 3, f)) return false;
    const size_t base = positions.size(), count = f.size() / 3;
    // Mirrored on x: right-handed glTF into the left-handed engine frame.
    for (size_t i = 0; i < count; ++i) positions.emplace_back(-f[i * 3], f[i * 3 + 1], f[i * 3 + 2]);

    const int normal = Attribute(p, "NORMAL");
    // The counts are compared before reading, so f holds exactly 3 * count floats in the loop
    // below.
    if (normal >= 0 && reader.Count(normal) == count && reader.Floats(normal, 3, f)) {
      for (size_t i = 0; i < count; ++i) normals.emplace_back(-f[i * 3], f[i * 3 + 1], f[i * 3 + 2]);
    } else {
      allNormals = false;
      // Grows to the new vertex total, so only this primitive's vertices get the filler.
      normals.resize(positions.size(), Vec3(0.f));
    }
    const int tangent = Attribute(p, "TANGENT");
    if (tangent >= 0 && reader.Count(tangent) == count && reader.Floats(tangent, 4, f)) {
      // Mirroring flips the bitangent's handedness too.
      for (size_t i = 0; i < count; ++i) tangents.emplace_back(-f[i * 4], f[i * 4 + 1], f[i * 4 + 2], -f[i * 4 + 3]);
    } else {
      allTangents = false;
      tangents.resize(positions.size(), Vec4(0.f));
    }
    // Reads one UV set into out with v flipped, so 0.25 becomes 0.75; returns false after padding
    // with zeros when the set is absent or unusable.
    const auto readUv = [&](const char* name, std::vector<Vec2>& out) {
      const int texcoord = Attribute(p, name);
      if (texcoord >= 0 && reader.Count(texcoord) == count && reader.Floats(texcoord, 2, f)) {
        // glTF's v runs down from the image's top row; textures here are bottom-up.
        for (size_t i = 0; i < count; ++i) out.emplace_back(f[i * 2], 1.f - f[i * 2 + 1]);
        return true;
      }
      out.resize(positions.size(), Vec2(0.f));
      return false;
    };
    if (readUv("TEXCOORD_0", uv)) anyUv = true;
    if (readUv("TEXCOORD_1", uv2)) anyUv2 = true;
    const int color = Attribute(p, "COLOR_0");
    const int colorComponents = reader.Components(color);
    // glTF allows RGB or RGBA here; a missing attribute reports 0 components and falls through to
    // white.
    if ((colorComponents == 3 || colorComponents == 4) && reader.Count(color) == count && reader.Floats(color, colorComponents, f)) {
      anyColors = true;
      const auto n = static_cast<size_t>(colorComponents);
      for (size_t i = 0; i < count; ++i)
        colors.push_back({f[i * n], f[i * n + 1], f[i * n + 2], n == 4 ? f[i * n + 3] : 1.f});
    } else {
      colors.resize(positions.size(), Color::White());
    }
    const int joints = Attribute(p, "JOINTS_0"), weights = Attribute(p, "WEIGHTS_0");
    std::vector<int> jointIndices;
    // Joints and weights are useful only as a pair, so both must exist, match the vertex count and
    // decode before anything is appended.
    if (joints >= 0 && weights >= 0 && reader.Count(joints) == count && reader.Count(weights) == count &&
        reader.Integers(joints, 4, jointIndices) && reader.Floats(weights, 4, f)) {
      anyBones = true;
      for (size_t i = 0; i < count; ++i) {
        BoneWeight w;
        for (size_t k = 0; k < 4; ++k) {
          w.index[k] = jointIndices[i * 4 + k];
          w.weight[k] = f[i * 4 + k];
        }
        bones.push_back(w);
      }
    } else {
      bones.resize(positions.size(), BoneWeight{});
    }
    error.clear();

    std::vector<uint32_t> indices;
    if (p.indices >= 0) {
      if (!reader.Indices(p.indices, indices)) return false;
    } else {
      indices.resize(count);
      // Without an index accessor the vertices form triangles in order: 0, 1, 2, then 3, 4, 5.
      for (size_t i = 0; i < count; ++i) indices[i] = static_cast<uint32_t>(i);
    }
    if (indices.size() % 3 != 0) {
      error = "a triangle list whose length is not a multiple of 3";
      return false;
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
      // Checked against this primitive's own count before the base is added, so a triangle cannot
      // reach vertices of an earlier primitive.
      if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) {
        error = "a triangle names a vertex that does not exist";
        return false;
      }
      // Mirroring turns counter-clockwise into clockwise as seen: keep the front side.
      std::swap(indices[i + 1], indices[i + 2]);
    }
    // Moves indices from primitive to mesh numbering. With 100 earlier vertices, triangle (0, 1,
    // 2) was swapped to (0, 2, 1) and now becomes (100, 102, 101).
    for (uint32_t& i : indices) i += static_cast<uint32_t>(base);
    subMeshes.push_back(std::move(indices));
    return true;
  }

};

// The skin's bind poses (mirrored like the vertices) onto the mesh its node draws.
bool ReadSkin(AccessorReader& reader, const tinygltf::Model& model, const tinygltf::Skin& skin, Mesh& mesh,
              std::vector<std::string>& names, std::string& error) {
  // Joints start with identity bind poses, which stand when the skin names no matrices.
  std::vector<Mat4> bindPoses(skin.joints.size(), Mat4(1.f));
  if (skin.inverseBindMatrices >= 0) {
    std::vector<float> f;
    if (!reader.Floats(skin.inverseBindMatrices, 16, f)) return false;
    // Surplus matrices are tolerated and ignored; too few would leave joints without data.
    if (f.size() / 16 < skin.joints.size()) {
      error = "fewer bind matrices than bones";
      return false;
    }
    for (size_t j = 0; j < skin.joints.size(); ++j)
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
          // Both the accessor and glm are column-major. For joint 1, column 3, row 0 is float 28:
          // an x translation, which changes sign, while column 0, row 0 keeps its own.
          const float v = f[j * 16 + static_cast<size_t>(c * 4 + r)];
          // Mirror x . M . mirror x: entries with exactly one x index change sign.
          bindPoses[j][c][r] = (c == 0) != (r == 0) ? -v : v;
        }
  }
  // Names are replaced, not merged: for a mesh drawn by several skinned nodes, the last skin read
  // provides them. A joint outside the node list adds an empty name, which keeps names in step
  // with the bind poses.
  names.clear();
  for (int joint : skin.joints)
    names.push_back(joint >= 0 && static_cast<size_t>(joint) < model.nodes.size()
                        ? model.nodes[static_cast<size_t>(joint)].name
                        : std::string());
  mesh.SetBindPoses(std::move(bindPoses));
  return true;
}

// Node paths from the scene roots ("Armature/Hips/Spine"); empty for unreachable nodes.
std::vector<std::string> NodePaths(const tinygltf::Model& model) {
  std::vector<std::string> paths(model.nodes.size());
  std::vector<int> parent(model.nodes.size(), -1);
  // glTF lists children only, so the links are inverted here. A node claimed by two parents keeps
  // the first, and a node listing itself is ignored.
  for (size_t i = 0; i < model.nodes.size(); ++i)
    for (int c : model.nodes[i].children)
      if (c >= 0 && static_cast<size_t>(c) < model.nodes.size() && parent[static_cast<size_t>(c)] < 0 &&
          c != static_cast<int>(i))
        parent[static_cast<size_t>(c)] = static_cast<int>(i);
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    std::string path;
    int n = static_cast<int>(i);
    // The depth bound keeps a file whose nodes form a ring from looping.
    for (size_t depth = 0; n >= 0 && depth <= model.nodes.size(); ++depth) {
      const std::string& name = model.nodes[static_cast<size_t>(n)].name;
      path = path.empty() ? name : name + "/" + path;
      n = parent[static_cast<size_t>(n)];
    }
    paths[i] = path;
  }
  return paths;
}

// The channel's value at `t`: its keys `values` (components each, three per key for
// cubic splines, whose middle one is the value) held, or blended linearly.
std::vector<float> SampleChannel(const std::vector<float>& times, const std::vector<float>& values, size_t components,
                                 bool step, bool cubic, float t) {
  // A cubic spline stores in-tangent, value and out-tangent per key. For key 2 of a translation
  // the value starts at (2 * 3 + 1) * 3 = 21. The tangents are not used.
  const size_t stride = cubic ? 3 : 1, offset = cubic ? 1 : 0;
  const auto key = [&](size_t k) {
    const size_t at = (k * stride + offset) * components;
    return std::vector<float>(values.begin() + static_cast<long>(at), values.begin() + static_cast<long>(at + components));
  };
  // Times before the first key or after the last hold the end value. front() and back() need a
  // non-empty list, which ReadAnimation() has checked.
  if (t <= times.front()) return key(0);
  if (t >= times.back()) return key(times.size() - 1);
  // Finds the first key after t. The two returns above keep b between 1 and the last index, so a
  // is valid too. With keys at 0, 1, 2 and t = 1, b is 2, a is 1 and the blend factor is 0.
  const size_t b = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  const size_t a = b - 1;
  std::vector<float> va = key(a);
  if (step) return va;
  std::vector<float> vb = key(b);
  const float span = times[b] - times[a];
  const float f = span > 0 ? (t - times[a]) / span : 0.f;
  if (components == 4) {  // a rotation: the shorter way round
    // A quaternion and its negation are the same rotation; a negative dot product means the stored
    // pair would blend the long way, so one end is flipped.
    float dot = 0;
    for (size_t i = 0; i < 4; ++i) dot += va[i] * vb[i];
    if (dot < 0)
      for (float& v : vb) v = -v;
  }
  // A plain component-wise blend; a rotation comes out not quite unit length and is normalised by
  // ReadAnimation().
  for (size_t i = 0; i < components; ++i) va[i] += (vb[i] - va[i]) * f;
  return va;
}

// Works in two passes: gather and check the channels by target node, then resample each node's
// channels onto one common list of key times. A track thus has a single time array for its
// positions, rotations and scales.
bool ReadAnimation(AccessorReader& reader, const tinygltf::Model& model, const tinygltf::Animation& source,
                   const std::vector<std::string>& paths, GltfAnimation& out, std::string& error) {
  struct Channel {
    std::string target;
    std::vector<float> times, values;
    size_t components;
    bool step, cubic;
  };
  // An ordered map, so tracks come out in node order whatever the order of channels in the file.
  std::map<int, std::vector<Channel>> byNode;
  for (const tinygltf::AnimationChannel& c : source.channels) {
    // Channels without a valid node and targets other than the three transforms, such as morph
    // weights, are skipped without failing the animation.
    if (c.target_node < 0 || static_cast<size_t>(c.target_node) >= model.nodes.size()) continue;
    if (c.target_path != "translation" && c.target_path != "rotation" && c.target_path != "scale") continue;
    if (c.sampler < 0 || static_cast<size_t>(c.sampler) >= source.samplers.size()) {
      error = "a channel names a sampler that does not exist";
      return false;
    }
    const tinygltf::AnimationSampler& s = source.samplers[static_cast<size_t>(c.sampler)];
    Channel ch;
    ch.target = c.target_path;
    ch.components = c.target_path == "rotation" ? 4 : 3;
    ch.step = s.interpolation == "STEP";
    ch.cubic = s.interpolation == "CUBICSPLINE";
    if (!reader.Floats(s.input, 1, ch.times) || !reader.Floats(s.output, static_cast<int>(ch.components), ch.values))
      return false;
    // Five cubic rotation keys need 5 * 3 * 4 = 60 floats. Checking size, emptiness and order here
    // is what lets SampleChannel() index and search freely.
    const size_t needed = ch.times.size() * (ch.cubic ? 3 : 1) * ch.components;
    if (ch.times.empty() || ch.values.size() < needed || !std::is_sorted(ch.times.begin(), ch.times.end())) {
      error = "a sampler whose keys do not match its times";
      return false;
    }
    // The animation lasts until the latest key among the channels that were read.
    out.length = std::max(out.length, ch.times.back());
    byNode[c.target_node].push_back(std::move(ch));
  }
  for (auto& [node, channels] : byNode) {
    GltfNodeTrack track;
    track.path = paths[static_cast<size_t>(node)];
    for (const Channel& c : channels) {
      // The union of key times: a translation keyed at 0 and 1 with a rotation at 0, 0.5 and 1
      // gives 0, 0.5, 1. A step channel keyed at 0 and 1 also adds 0.9999, leaving only 0.0001 for
      // the blend to the new value.
      track.times.insert(track.times.end(), c.times.begin(), c.times.end());
      // A held value ends just before the next key, so the linear keys keep the step.
      if (c.step)
        for (size_t k = 1; k < c.times.size(); ++k) track.times.push_back(std::max(c.times[k - 1], c.times[k] - 1e-4f));
    }
    // unique() removes neighbouring duplicates only, so the sort must come first.
    std::sort(track.times.begin(), track.times.end());
    track.times.erase(std::unique(track.times.begin(), track.times.end()), track.times.end());
    for (const Channel& c : channels) {
      for (float t : track.times) {
        const std::vector<float> v = SampleChannel(c.times, c.values, c.components, c.step, c.cubic, t);
        // Mirrored on x like the meshes: positions flip x, rotations their y and z.
        if (c.target == "translation") track.positions.emplace_back(-v[0], v[1], v[2]);
        // glTF stores x, y, z, w, while the quaternion constructor takes w first.
        if (c.target == "rotation") track.rotations.push_back(glm::normalize(Quat(v[3], v[0], -v[1], -v[2])));
        // Scale has no sign change: mirroring on x twice cancels out on a diagonal matrix.
        if (c.target == "scale") track.scales.emplace_back(v[0], v[1], v[2]);
      }
    }
    out.tracks.push_back(std::move(track));
  }
  return true;
}

}  // namespace

// Returns the first match, so a later mesh with the same name can only be reached by index.
std::shared_ptr<Mesh> GltfModel::FindMesh(std::string_view name) const {
  for (const auto& m : meshes)
    if (m->Name() == name) return m;
  return nullptr;
}

// One entry per submesh, null where the primitive named no usable material, so positions keep
// matching submesh numbers. A mesh index out of range gives an empty list.
std::vector<std::shared_ptr<Material>> GltfModel::MaterialsOf(size_t index) const {
  std::vector<std::shared_ptr<Material>> out;
  if (index >= subMeshMaterials.size()) return out;
  for (int m : subMeshMaterials[index])
    out.push_back(m >= 0 && static_cast<size_t>(m) < materials.size() ? materials[static_cast<size_t>(m)] : nullptr);
  return out;
}

// Parses, then builds the result in dependency order. On failure it returns nothing and a reason
// in error; on success error is empty. Everything kept is moved or copied out of the tinygltf
// model, which lives only during this call.
std::optional<GltfModel> GltfImporter::FromBytes(std::string_view bytes, const std::string& name,
                                                 const ReadFile& readSibling, std::string& error,
                                                 DecodeBudget* budget) {
  Context ctx;
  ctx.read = &readSibling;
  ctx.budget = budget;
  ctx.name = name;
  tinygltf::TinyGLTF loader;
  // The callbacks keep a pointer to the local ctx, so the loader must not be used beyond this
  // function.
  loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &ctx});
  loader.SetImageLoader(&LoadImage, &ctx);
  tinygltf::Model model;
  std::string err, warn;
  // Either sign selects the binary parser. The suffix test is case-sensitive, but a ".GLB" file is
  // still recognised by its first four bytes.
  const bool binary = (name.size() >= 4 && name.compare(name.size() - 4, 4, ".glb") == 0) ||
                      (bytes.size() >= 4 && bytes.substr(0, 4) == "glTF");
  // Tested before the cast below, which would silently cut off a length that does not fit.
  if (bytes.size() > 0x7fffffffu) {
    error = "too large";
    return std::nullopt;
  }
  const auto length = static_cast<unsigned int>(bytes.size());
  // The base folder is empty, so the file callbacks receive paths relative to the model and can
  // leave the location to readSibling.
  const bool ok = binary ? loader.LoadBinaryFromMemory(&model, &err, &warn,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()), length, "")
                         : loader.LoadASCIIFromString(&model, &err, &warn, bytes.data(), length, "");
  if (!warn.empty()) Log::Warning(Str("glTF ", name, ": ", warn));
  if (!ok) {
    error = err.empty() ? std::string("not a glTF model") : err;
    return std::nullopt;
  }

  GltfModel out;
  out.textures = std::move(ctx.images);
  // Gives every glTF image a slot, null where nothing was decoded, so source indices can be tested
  // against this size. This must precede ToMaterial().
  out.textures.resize(model.images.size());
  for (size_t i = 0; i < model.materials.size(); ++i)
    out.materials.push_back(ToMaterial(model, out, model.materials[i], i));

  // The reader writes into the caller's error string, while MeshBuilder reports through why below.
  AccessorReader reader(model, error);
  for (size_t i = 0; i < model.meshes.size(); ++i) {
    const tinygltf::Mesh& source = model.meshes[i];
    MeshBuilder builder;
    std::vector<int> materials;
    for (const tinygltf::Primitive& p : source.primitives) {
      std::string why;
      if (!builder.Add(reader, p, why)) {
        // An empty why means the reader failed and its message is already in error.
        error = "mesh " + std::to_string(i) + ": " + (why.empty() ? error : why);
        return std::nullopt;
      }
      // Pushed once per primitive, like the submeshes, so both lists share an index; -1 becomes
      // null in MaterialsOf().
      materials.push_back(p.material >= 0 && static_cast<size_t>(p.material) < out.materials.size() ? p.material : -1);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(source.name.empty() ? "mesh" + std::to_string(i) : source.name);
    mesh->SetVertices(std::move(builder.positions));
    if (builder.anyUv) mesh->SetUv(std::move(builder.uv));
    if (builder.anyUv2) mesh->SetUv2(std::move(builder.uv2));
    if (builder.anyColors) mesh->SetColors(std::move(builder.colors));
    // A mesh without primitives still gets one empty submesh.
    mesh->SetSubMeshCount(std::max<int>(1, static_cast<int>(builder.subMeshes.size())));
    for (size_t s = 0; s < builder.subMeshes.size(); ++s) mesh->SetTriangles(std::move(builder.subMeshes[s]), static_cast<int>(s));
    // With no primitives allNormals was never cleared, so the flag alone would not show that there
    // are no normals.
    if (builder.allNormals && !source.primitives.empty())
      mesh->SetNormals(std::move(builder.normals));
    else
      mesh->RecalculateNormals();
    if (builder.allTangents && !source.primitives.empty()) mesh->SetTangents(std::move(builder.tangents));
    if (builder.anyBones) mesh->SetBoneWeights(std::move(builder.bones));
    mesh->RecalculateBounds();
    out.meshes.push_back(std::move(mesh));
    out.subMeshMaterials.push_back(std::move(materials));
  }
  const std::vector<std::string> paths = NodePaths(model);
  for (size_t i = 0; i < model.animations.size(); ++i) {
    GltfAnimation animation;
    animation.name = model.animations[i].name.empty() ? "animation" + std::to_string(i) : model.animations[i].name;
    if (!ReadAnimation(reader, model, model.animations[i], paths, animation, error)) {
      error = "animation " + std::to_string(i) + ": " + error;
      return std::nullopt;
    }
    out.animations.push_back(std::move(animation));
  }
  // Runs parallel to meshes; a mesh without a skin keeps an empty list.
  out.boneNames.resize(out.meshes.size());
  // glTF attaches a skin to the node that draws a mesh, not to the mesh, so the pairs are found by
  // walking the nodes. The meshes must exist by now, as bind poses are set on them.
  for (const tinygltf::Node& node : model.nodes) {
    if (node.mesh < 0 || static_cast<size_t>(node.mesh) >= out.meshes.size() || node.skin < 0 ||
        static_cast<size_t>(node.skin) >= model.skins.size())
      continue;
    if (!ReadSkin(reader, model, model.skins[static_cast<size_t>(node.skin)], *out.meshes[static_cast<size_t>(node.mesh)],
                  out.boneNames[static_cast<size_t>(node.mesh)], error)) {
      error = "skin " + std::to_string(node.skin) + ": " + error;
      return std::nullopt;
    }
  }
  // Optional attributes that were refused may have left a reader message behind although the
  // import succeeded.
  error.clear();
  return out;
}

// Reads the file, then lets FromBytes() fetch siblings from the same folder. Errors are prefixed
// with the path.
std::optional<GltfModel> GltfImporter::LoadFile(const std::filesystem::path& path, std::string& error) {
  auto readAll = [](const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = std::move(s).str();
    return static_cast<bool>(in) || in.eof();
  };
  std::string bytes;
  if (!readAll(path, bytes)) {
    error = path.string() + ": cannot open";
    return std::nullopt;
  }
  const std::filesystem::path folder = path.parent_path();
  // Paths arrive here after Confined() has accepted them. The regular-file test turns a folder
  // name into a plain failure before an open is tried.
  const ReadFile sibling = [&](const std::string& relative, std::string& out) {
    return std::filesystem::is_regular_file(folder / relative) && readAll(folder / relative, out);
  };
  // The full path serves as the name, so the ".glb" suffix test sees the real extension and log
  // messages show the path.
  auto model = FromBytes(bytes, path.string(), sibling, error);
  if (!model) error = path.string() + ": " + error;
  return model;
}

}  // namespace engine
