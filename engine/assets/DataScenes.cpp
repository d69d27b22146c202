#include "engine/assets/DataScenes.h"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/MapBundle.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// A frame of an asynchronous load builds for about this long (and kSlice items at most).
constexpr auto kFrameBudget = std::chrono::milliseconds(8);
constexpr size_t kStep = DataScenes::kSlice / 10;
// How long a frame waits for the worker: a small file is ready within the frame that
// asked for it, a large one never holds a frame up for long.
constexpr auto kReadWait = std::chrono::milliseconds(10);

// What the worker thread hands back: the parsed file, or why there is none.
struct ReadResult {
  std::shared_ptr<const Catalog::Document> document;
  std::string error;
};

// Frees what finished loads leave behind on a worker thread, one at a time: a map's
// parsed file is a tree of a million small allocations that takes tens of milliseconds
// to free, more than a frame can spare.
class Disposal {
 public:
  Disposal() = default;
  Disposal(const Disposal&) = delete;
  Disposal& operator=(const Disposal&) = delete;
  ~Disposal() {
    if (last_.valid()) last_.wait();
  }
  void Drop(std::unique_ptr<ObjectBuilder> builder) {
    if (last_.valid()) last_.wait();
    last_ = std::async(std::launch::async, [gone = std::move(builder)]() mutable { gone.reset(); });
  }

 private:
  std::future<void> last_;
};

// One scene file being read and built. Over frames, the file is read and parsed on a
// worker thread while frames go on; the objects are built on the main thread in slices.
class SceneLoad {
 public:
  SceneLoad(std::shared_ptr<Catalog> catalog, Catalog::Found file, std::shared_ptr<Disposal> disposal)
      : catalog_(std::move(catalog)), file_(std::move(file)), disposal_(std::move(disposal)) {}

  // All at once, on this thread.
  SceneManager::StepResult Run(Scene& into, std::string& error) {
    auto document = Catalog::ReadDocument(file_, error);
    if (!document) return SceneManager::StepResult::Failed;
    ObjectBuilder builder(*file_.owner, std::move(document), ObjectBuilder::FileKind::Scene, into);
    if (builder.Run() == ObjectBuilder::Result::Done) return SceneManager::StepResult::Done;
    error = builder.Error();
    return SceneManager::StepResult::Failed;
  }

  SceneManager::StepResult Step(Scene& into, float& progress, std::string& error) {
    if (!builder_) {
      if (!reading_.valid()) {
        // The worker holds its own copies: the load may be dropped while it reads.
        reading_ = std::async(std::launch::async, [file = file_, catalog = catalog_] {
          ReadResult read;
          read.document = Catalog::ReadDocument(file, read.error);
          return read;
        });
      }
      if (reading_.wait_for(kReadWait) != std::future_status::ready) return SceneManager::StepResult::Running;
      ReadResult read = reading_.get();
      if (!read.document) {
        error = std::move(read.error);
        return SceneManager::StepResult::Failed;
      }
      builder_ = std::make_unique<ObjectBuilder>(*file_.owner, std::move(read.document), ObjectBuilder::FileKind::Scene,
                                                 into);
      progress = 0.05f;
      // The file's outline is checked at once; its objects wait for the next frame.
      if (builder_->Step(1) == ObjectBuilder::Result::Failed) {
        error = builder_->Error();
        disposal_->Drop(std::move(builder_));
        return SceneManager::StepResult::Failed;
      }
      return SceneManager::StepResult::Running;
    }
    // Small steps until the frame's share of time is used, so a frame stays short however
    // heavy the objects are.
    const auto start = std::chrono::steady_clock::now();
    ObjectBuilder::Result result = ObjectBuilder::Result::Running;
    for (size_t built = 0; result == ObjectBuilder::Result::Running && built < DataScenes::kSlice &&
                           std::chrono::steady_clock::now() - start < kFrameBudget;
         built += kStep) {
      result = builder_->Step(kStep);
    }
    progress = 0.05f + 0.95f * builder_->Progress();
    if (result == ObjectBuilder::Result::Running) return SceneManager::StepResult::Running;
    if (result == ObjectBuilder::Result::Failed) error = builder_->Error();
    disposal_->Drop(std::move(builder_));
    return result == ObjectBuilder::Result::Done ? SceneManager::StepResult::Done : SceneManager::StepResult::Failed;
  }

 private:
  std::shared_ptr<Catalog> catalog_;  // keeps a bundle's content alive while its scene builds
  Catalog::Found file_;
  std::shared_ptr<Disposal> disposal_;
  std::future<ReadResult> reading_;
  std::unique_ptr<ObjectBuilder> builder_;
};

std::shared_ptr<SceneLoad> Find(const std::string& name, const std::shared_ptr<Disposal>& disposal = nullptr) {
  if (!ContentPath::IsSafe(name)) return nullptr;
  const std::string relative = "scenes/" + name + ".json";
  AssetStore& store = AssetStore::Current();
  if (auto bundle = store.FindBundle(name)) {
    if (auto found = bundle->Content()->Locate(relative)) return std::make_shared<SceneLoad>(bundle->Content(), found, disposal);
  }
  if (auto found = store.Library()->Locate(relative)) return std::make_shared<SceneLoad>(store.Library(), found, disposal);
  return nullptr;
}

}  // namespace

void DataScenes::Install(Runtime& runtime) {
  runtime.Scenes().AddProvider(
      [](const std::string& name) -> std::optional<SceneManager::Builder> {
        auto load = Find(name);
        if (!load) return std::nullopt;
        return SceneManager::Builder([load](Scene& into, std::string& error) {
          return load->Run(into, error) == SceneManager::StepResult::Done;
        });
      },
      [disposal = std::make_shared<Disposal>()](const std::string& name) -> std::optional<SceneManager::StepBuilder> {
        auto load = Find(name, disposal);
        if (!load) return std::nullopt;
        return SceneManager::StepBuilder([load](Scene& into, float& progress, std::string& error) {
          return load->Step(into, progress, error);
        });
      });
}

}  // namespace engine
