// Scene reader fuzzing: the input is up to five files separated by "\n---\n": a scene,
// two templates, a resource and a mesh, read through the real builder.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/assets/BundleSource.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Scene.h"
#include "tests/fuzz/FuzzTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const char* names[] = {"scenes/F.json", "templates/A.json", "templates/B.json", "resources/R.json", "meshes/M.mesh"};
  std::map<std::string, std::string> files;
  size_t at = 0;
  for (const char* name : names) {
    const size_t end = input.find("\n---\n", at);
    files[name] = input.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (end == std::string::npos) break;
    at = end + 5;
  }
  auto source = std::make_shared<engine::BundleSource>("fuzz", std::move(files));
  auto catalog = std::make_shared<engine::Catalog>(std::vector<std::shared_ptr<const engine::ContentSource>>{source}, nullptr);
  std::string error;
  const auto found = catalog->Locate("scenes/F.json");
  if (auto document = engine::Catalog::ReadDocument(found, error)) {
    engine::Scene scene("F", false);
    engine::ObjectBuilder builder(*catalog, document, engine::ObjectBuilder::FileKind::Scene, scene);
    // Small slices, as an asynchronous load takes them.
    while (builder.Step(7) == engine::ObjectBuilder::Result::Running) {
    }
  }
  catalog->Resource("R", error);
  return 0;
}
