/*
 * Owns the library catalog, the loaded bundles by name and the pending load steps, which
 * FrameStart runs and keeps until they report that they are finished.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetRoots.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/FolderSource.h"
#include "engine/assets/MapBundle.h"
#include "engine/core/Runtime.h"

namespace engine {

AssetStore& AssetStore::Current() { return Runtime::Current().GetSystem<AssetStore>(); }

AssetStore::AssetStore() { SetFolders(AssetRoots::Folders()); }

AssetStore::~AssetStore() = default;

void AssetStore::SetFolders(const std::vector<std::filesystem::path>& folders) {
  std::vector<std::shared_ptr<const ContentSource>> sources;
  for (const auto& folder : folders) sources.push_back(std::make_shared<FolderSource>(folder));
  // No fallback is given, so a lookup that fails in these folders ends here.
  library_ = std::make_shared<Catalog>(std::move(sources), nullptr);
}

void AssetStore::AddBundle(const std::shared_ptr<MapBundle>& bundle) {
  // Taken before the slot is overwritten, so that the replaced bundle can still be released.
  // Adding the same bundle twice releases nothing.
  auto previous = FindBundle(bundle->Name());
  bundles_[bundle->Name()] = bundle;
  if (previous && previous != bundle) previous->Release();
}

void AssetStore::RemoveBundle(const MapBundle& bundle) {
  const auto it = bundles_.find(bundle.Name());
  // A bundle already replaced shares its name with its successor; comparing addresses keeps the
  // successor in the map.
  if (it != bundles_.end() && it->second.get() == &bundle) bundles_.erase(it);
}

std::shared_ptr<MapBundle> AssetStore::FindBundle(const std::string& name) const {
  const auto it = bundles_.find(name);
  return it == bundles_.end() ? nullptr : it->second;
}

void AssetStore::Track(std::function<bool()> step) { steps_.push_back(std::move(step)); }

void AssetStore::FrameStart() {
  // A step may start another load; those begin next frame.
  auto steps = std::move(steps_);
  steps_.clear();
  for (auto& step : steps) {
    if (!step()) steps_.push_back(std::move(step));
  }
}

}  // namespace engine
