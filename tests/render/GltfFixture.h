#pragma once
// A small glTF model for tests: one triangle with normals, uv, a textured material and
// its buffer and image as separate files.
#include <cstring>
#include <string>
#include <utility>

#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"

namespace gltf_fixture {

using namespace engine;

// One triangle facing +Z (counter-clockwise seen from +Z, as glTF draws its front),
// with normals, uv and 16-bit indices, in "tri.bin".
inline std::string TriangleBuffer() {
  const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
  const float uv[] = {0, 0, 1, 0, 0, 1};
  const uint16_t indices[] = {0, 1, 2, 0};  // the last one pads to 4 bytes
  std::string out(sizeof positions + sizeof normals + sizeof uv + sizeof indices, '\0');
  char* p = out.data();
  for (const auto& [data, size] : {std::pair<const void*, size_t>{positions, sizeof positions},
                                   {normals, sizeof normals}, {uv, sizeof uv}, {indices, sizeof indices}}) {
    std::memcpy(p, data, size);
    p += size;
  }
  return out;
}

inline std::string Model(const std::string& bufferUri, int bufferLength, const std::string& imageUri = "tex.png") {
  return R"({
    "asset": {"version": "2.0"},
    "buffers": [{"uri": ")" + bufferUri + R"(", "byteLength": )" + std::to_string(bufferLength) + R"(}],
    "bufferViews": [
      {"buffer": 0, "byteOffset": 0, "byteLength": 36},
      {"buffer": 0, "byteOffset": 36, "byteLength": 36},
      {"buffer": 0, "byteOffset": 72, "byteLength": 24},
      {"buffer": 0, "byteOffset": 96, "byteLength": 6}],
    "accessors": [
      {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,0], "max": [1,1,0]},
      {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"},
      {"bufferView": 2, "componentType": 5126, "count": 3, "type": "VEC2"},
      {"bufferView": 3, "componentType": 5123, "count": 3, "type": "SCALAR"}],
    "images": [{"uri": ")" + imageUri + R"("}],
    "samplers": [{"magFilter": 9728, "wrapS": 33071, "wrapT": 33071}],
    "textures": [{"source": 0, "sampler": 0}],
    "materials": [{"name": "Paint", "doubleSided": true, "alphaMode": "MASK", "alphaCutoff": 0.3,
      "pbrMetallicRoughness": {"baseColorFactor": [1, 0.5, 0.25, 1], "baseColorTexture": {"index": 0}}}],
    "meshes": [{"name": "Wing", "primitives": [
      {"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 3, "material": 0}]}]
  })";
}

// A 1 x 2 image: red on the top row, blue on the bottom one.
inline std::string TwoRowPng() {
  Texture t(1, 2);
  t.SetPixel(0, 1, Color::Red());
  t.SetPixel(0, 0, Color::Blue());
  const auto png = Screenshot::EncodePng(t);
  return {png.begin(), png.end()};
}

}  // namespace gltf_fixture
