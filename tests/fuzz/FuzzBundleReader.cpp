// Map bundle fuzzing: the input is the archive; a readable one has its scene built.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/BundleReader.h"
#include "engine/assets/BundleSource.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Scene.h"
#include "tests/fuzz/FuzzTypes.h"

// Unpacks the bytes as an archive and, if it holds scenes/fuzz.json, builds that scene to the end.
// Input that fails at any stage is an ordinary result and returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  // Small limits keep the memory and time of one run bounded: 64 entries, 1 MiB for each and 4 MiB
  // altogether.
  engine::BundleLimits limits;
  limits.entries = 64;
  limits.entryBytes = 1 << 20;
  limits.totalBytes = 4 << 20;
  auto reader = engine::BundleReader::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz.orbisk", limits);
  // Reads in small slices, so stopping and resuming between steps is exercised too.
  while (reader.Step(4096) == engine::BundleReader::Result::Running) {
  }
  if (!reader.Error().empty()) return 0;
  auto source = std::make_shared<engine::BundleSource>("fuzz.orbisk", reader.TakeFiles());
  auto catalog = std::make_shared<engine::Catalog>(std::vector<std::shared_ptr<const engine::ContentSource>>{source}, nullptr);
  std::string error;
  const auto found = catalog->Locate("scenes/fuzz.json");
  if (!found) return 0;
  if (auto document = engine::Catalog::ReadDocument(found, error)) {
    // Declared before the builder, which works on it by reference, so it is destroyed after the
    // builder.
    engine::Scene scene("fuzz", false);
    engine::ObjectBuilder builder(*catalog, document, engine::ObjectBuilder::FileKind::Scene, scene);
    builder.Run();
  }
  return 0;
}
