/*
 * Builds up the binary data of a glTF model and saves the model as a .glb file. Calls to
 * AddGltfAccessor append to one shared buffer, and the indices they return are what the model's
 * other parts refer to; WriteGlb then encodes the whole model.
 */
#include "tools/scenekit/GltfAccessor.h"

#include <fstream>
#include <sstream>

#include <tiny_gltf.h>

#include "tools/scenekit/DataWriter.h"

namespace scenekit {

// The model must already have buffer 0, and `bytes` must equal `count` times the element size. The
// data is copied, so the caller may release its own afterwards.
int AddGltfAccessor(tinygltf::Model& model, const void* data, size_t bytes, size_t count, int componentType, int type,
                    int target) {
  auto& buffer = model.buffers[0].data;
  while (buffer.size() % 4 != 0) buffer.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  // Taken after the padding and before the insert: a buffer of 10 bytes is padded to 12, and the
  // view starts at 12.
  view.byteOffset = buffer.size();
  view.byteLength = bytes;
  view.target = target;
  const auto* p = static_cast<const unsigned char*>(data);
  buffer.insert(buffer.end(), p, p + bytes);
  model.bufferViews.push_back(view);
  tinygltf::Accessor accessor;
  accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
  accessor.componentType = componentType;
  accessor.count = count;
  accessor.type = type;
  model.accessors.push_back(accessor);
  return static_cast<int>(model.accessors.size()) - 1;
}

bool WriteGlb(const tinygltf::Model& model, const std::filesystem::path& file, const std::string& what,
              std::string& error) {
  // Encoding goes to memory first, so a model that cannot be encoded touches no file.
  std::ostringstream stream;
  tinygltf::TinyGLTF writer;
  if (!writer.WriteGltfSceneToStream(&model, stream, false, true)) {
    error = "cannot encode " + what;
    return false;
  }
  std::filesystem::create_directories(file.parent_path());
  const std::string part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary);
    const std::string bytes = stream.str();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + part;
      return false;
    }
  }
  return MoveIntoPlace(part, file, error);
}

}  // namespace scenekit
