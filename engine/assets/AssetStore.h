#pragma once
// The data of one runtime: the library of the game's own folders, the map bundles that
// are loaded, and bundle loads in progress (advanced once per frame).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Catalog;
class MapBundle;

class AssetStore final : public System {
 public:
  // The store of the current runtime, made on first use.
  static AssetStore& Current();

  AssetStore();
  ~AssetStore() override;

  // Where the game's scenes, templates and assets come from: AssetRoots::Folders().
  const std::shared_ptr<Catalog>& Library() const { return library_; }
  // Replaces the library with these folders (tests and tools); what was loaded is dropped.
  void SetFolders(const std::vector<std::filesystem::path>& folders);

  // While added, the bundle's scene is loaded by its name; a bundle of the same name is replaced.
  void AddBundle(const std::shared_ptr<MapBundle>& bundle);
  void RemoveBundle(const MapBundle& bundle);
  std::shared_ptr<MapBundle> FindBundle(const std::string& name) const;

  // `step` is called once per frame until it returns true.
  void Track(std::function<bool()> step);
  void FrameStart() override;

 private:
  std::shared_ptr<Catalog> library_;
  std::map<std::string, std::shared_ptr<MapBundle>> bundles_;
  std::vector<std::function<bool()>> steps_;
};

}  // namespace engine
