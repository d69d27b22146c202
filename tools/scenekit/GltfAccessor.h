#pragma once
// Appending vertex and index data to a glTF model the generators write, and writing it.
#include <cstddef>
#include <filesystem>
#include <string>

namespace tinygltf {
class Model;
}

namespace scenekit {

// Appends `count` elements, `bytes` in all, to buffer 0 as a new view and accessor (4-byte
// aligned, as glTF asks of every view) and returns the accessor's index.
int AddGltfAccessor(tinygltf::Model& model, const void* data, size_t bytes, size_t count, int componentType, int type,
                    int target);

// Writes `model` as binary glTF to `file` (beside it first, then renamed into place, as every
// generated file); false with `error`, which names `what`, when it cannot.
bool WriteGlb(const tinygltf::Model& model, const std::filesystem::path& file, const std::string& what,
              std::string& error);

}  // namespace scenekit
