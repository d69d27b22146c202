#pragma once
// Appending vertex and index data to a glTF model the generators write.
#include <cstddef>

namespace tinygltf {
class Model;
}

namespace scenekit {

// Appends `count` elements, `bytes` in all, to buffer 0 as a new view and accessor (4-byte
// aligned, as glTF asks of every view) and returns the accessor's index.
int AddGltfAccessor(tinygltf::Model& model, const void* data, size_t bytes, size_t count, int componentType, int type,
                    int target);

}  // namespace scenekit
