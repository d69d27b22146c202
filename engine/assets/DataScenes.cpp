#include "engine/assets/DataScenes.h"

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

// One scene file being read and built.
class SceneLoad {
 public:
  SceneLoad(std::shared_ptr<Catalog> catalog, Catalog::Found file) : catalog_(std::move(catalog)), file_(std::move(file)) {}

  SceneManager::StepResult Step(Scene& into, float& progress, std::string& error, size_t budget) {
    if (!builder_) {
      auto document = Catalog::ReadDocument(file_, error);
      if (!document) return SceneManager::StepResult::Failed;
      builder_ = std::make_unique<ObjectBuilder>(*file_.owner, std::move(document), ObjectBuilder::FileKind::Scene, into);
      progress = 0.05f;
      return SceneManager::StepResult::Running;
    }
    const ObjectBuilder::Result result = builder_->Step(budget);
    progress = 0.05f + 0.95f * builder_->Progress();
    if (result == ObjectBuilder::Result::Failed) {
      error = builder_->Error();
      return SceneManager::StepResult::Failed;
    }
    return result == ObjectBuilder::Result::Done ? SceneManager::StepResult::Done : SceneManager::StepResult::Running;
  }

 private:
  std::shared_ptr<Catalog> catalog_;  // keeps a bundle's content alive while its scene builds
  Catalog::Found file_;
  std::unique_ptr<ObjectBuilder> builder_;
};

std::shared_ptr<SceneLoad> Find(const std::string& name) {
  if (!ContentPath::IsSafe(name)) return nullptr;
  const std::string relative = "scenes/" + name + ".json";
  AssetStore& store = AssetStore::Current();
  if (auto bundle = store.FindBundle(name)) {
    if (auto found = bundle->Content()->Locate(relative)) return std::make_shared<SceneLoad>(bundle->Content(), found);
  }
  if (auto found = store.Library()->Locate(relative)) return std::make_shared<SceneLoad>(store.Library(), found);
  return nullptr;
}

}  // namespace

void DataScenes::Install(Runtime& runtime) {
  runtime.Scenes().AddProvider(
      [](const std::string& name) -> std::optional<SceneManager::Builder> {
        auto load = Find(name);
        if (!load) return std::nullopt;
        return SceneManager::Builder([load](Scene& into, std::string& error) {
          float progress = 0;
          SceneManager::StepResult result = SceneManager::StepResult::Running;
          while (result == SceneManager::StepResult::Running) result = load->Step(into, progress, error, SIZE_MAX);
          return result == SceneManager::StepResult::Done;
        });
      },
      [](const std::string& name) -> std::optional<SceneManager::StepBuilder> {
        auto load = Find(name);
        if (!load) return std::nullopt;
        return SceneManager::StepBuilder([load](Scene& into, float& progress, std::string& error) {
          return load->Step(into, progress, error, kSlice);
        });
      });
}

}  // namespace engine
