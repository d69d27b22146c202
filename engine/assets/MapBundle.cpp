/*
 * Loads a map archive on a worker thread and turns the result into a bundle on the thread that
 * polls it. The worker steps the reader, while a function tracked by the asset store copies its
 * progress and settles the load. A refusal is logged and ends in a finished load that carries the
 * error. A bundle wraps its files in a catalog that falls back on the shared library, and Release
 * later drops those files and takes the bundle out of the store.
 */
#include "engine/assets/MapBundle.h"

#include <atomic>
#include <chrono>
#include <future>

#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleReader.h"
#include "engine/assets/BundleSource.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ContentPath.h"
#include "engine/core/EchoText.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataPaths.h"

namespace engine {
namespace {

// Bytes read between two reports of progress.
constexpr uint64_t kSliceBytes = 8ull << 20;
// How long a frame waits for the worker: a small bundle is ready within the frame, a
// large one never holds a frame up for long.
constexpr auto kReadWait = std::chrono::milliseconds(10);

// A refusal made before any work starts comes back as a finished load, so callers can treat it
// like a failure found while reading.
std::shared_ptr<BundleLoad> Refused(std::string error) {
  auto load = std::make_shared<BundleLoad>();
  Log::Error(Str("Map bundle refused: ", error));
  load->error = std::move(error);
  load->isDone = true;
  return load;
}

}  // namespace

std::shared_ptr<BundleLoad> MapBundle::LoadFromFileAsync(const std::filesystem::path& file) {
  if (file.extension() != kExtension) return Refused(file.string() + ": not a map bundle (" + kExtension + ")");
  const std::string name = file.stem().string();
  if (name.empty()) return Refused(file.string() + ": the bundle has no name");

  auto load = std::make_shared<BundleLoad>();
  auto reader = std::make_shared<BundleReader>(file);
  // The archive is read, unpacked and checked on a worker thread; frames go on meanwhile.
  auto progress = std::make_shared<std::atomic<float>>(0.f);
  // Until the future is ready, the worker alone uses the reader; the atomic is what carries
  // progress across.
  auto reading = std::make_shared<std::future<BundleReader::Result>>(std::async(std::launch::async, [reader, progress] {
    BundleReader::Result result = BundleReader::Result::Running;
    while ((result = reader->Step(kSliceBytes)) == BundleReader::Result::Running) progress->store(reader->Progress());
    return result;
  }));
  AssetStore& store = AssetStore::Current();
  store.Track([load, reader, progress, reading, name, &store] {
    load->progress = progress->load();
    // False means the worker is still busy. get() below empties the future, so the function must
    // not run again once it has returned true.
    if (reading->wait_for(kReadWait) != std::future_status::ready) return false;
    const BundleReader::Result result = reading->get();
    std::string error = reader->Error();
    if (result == BundleReader::Result::Done) {
      auto files = std::make_shared<BundleSource>(reader->Describe(), reader->TakeFiles());
      // The file's stem must match its scene: a bundle file with the stem "Oval" has to hold
      // scenes/Oval.json, or it is refused.
      if (files->Has("scenes/" + name + ".json")) {
        load->bundle = std::make_shared<MapBundle>(name, std::move(files), store.Library());
        store.AddBundle(load->bundle);
      } else {
        error = reader->Describe() + ": holds no scene \"" + name + "\" (scenes/" + name + ".json)";
      }
    }
    if (!load->bundle) {
      Log::Error(Str("Map bundle refused: ", error));
      load->error = std::move(error);
    }
    load->progress = 1.f;
    load->isDone = true;
    return true;
  });
  return load;
}

std::shared_ptr<BundleLoad> MapBundle::LoadFromMapsAsync(const std::string& fileName) {
  // IsSafe alone would let "a/b" through, which names a file in a subfolder.
  if (!ContentPath::IsSafe(fileName) || fileName.find('/') != std::string::npos) {
    return Refused("\"" + EchoText::Of(fileName) + "\" is not a bundle file name");
  }
  return LoadFromFileAsync(DataPaths::DataFolder() / kMapsFolder / fileName);
}

// The files are shared: the catalog reads from them, and the bundle keeps its own pointer so that
// Release can reach them.
MapBundle::MapBundle(std::string name, std::shared_ptr<BundleSource> files, std::shared_ptr<Catalog> library)
    : name_(std::move(name)),
      files_(files),
      content_(std::make_shared<Catalog>(std::vector<std::shared_ptr<const ContentSource>>{files}, std::move(library),
                                         BundleLimits{}.decodedBytes)) {}

MapBundle::~MapBundle() = default;

// The flag is set first, so a repeated or nested call returns at once. The store is touched only
// while a runtime exists.
void MapBundle::Release() {
  if (released_) return;
  released_ = true;
  content_->ReleaseFiles();
  files_->Release();
  if (Runtime::TryCurrent() != nullptr) AssetStore::Current().RemoveBundle(*this);
}

}  // namespace engine
