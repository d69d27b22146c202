#pragma once
// A map packed as a ".orbisk" file: a zip archive laid out like a data folder, holding
// the scene named after the file's stem (chalosmap.orbisk holds "chalosmap"). Bundles
// are data only: nothing in one is ever run. Loading takes a few frames:
//
//   auto load = MapBundle::LoadFromMapsAsync("chalosmap.orbisk");
//   ... each frame: load->progress, until load->isDone; load->bundle is null on failure
//   runtime.Scenes().LoadSceneAsync(load->bundle->Name());
//   ... once that is done: load->bundle->Release();   // the loaded objects stay
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class BundleSource;
class Catalog;
class MapBundle;

struct BundleLoad {
  float progress = 0;  // 0..1
  bool isDone = false;
  std::shared_ptr<MapBundle> bundle;  // null when the load failed
  std::string error;
};

class MapBundle {
 public:
  static constexpr const char* kExtension = ".orbisk";
  static constexpr const char* kMapsFolder = "Maps";

  // A refused or missing file ends the load with `error` (also logged), never a crash.
  static std::shared_ptr<BundleLoad> LoadFromFileAsync(const std::filesystem::path& file);
  // `fileName` inside Maps/ of the persistent data folder; a name with a folder in it is refused.
  static std::shared_ptr<BundleLoad> LoadFromMapsAsync(const std::string& fileName);

  MapBundle(std::string name, std::shared_ptr<BundleSource> files, std::shared_ptr<Catalog> library);
  ~MapBundle();
  MapBundle(const MapBundle&) = delete;
  MapBundle& operator=(const MapBundle&) = delete;

  // The scene it holds.
  const std::string& Name() const { return name_; }
  // Where the bundle's own scene looks things up: its files, then the game's.
  const std::shared_ptr<Catalog>& Content() const { return content_; }
  bool HasFiles() const { return !released_; }
  // Frees the file data; objects and assets loaded from it stay, the scene can no longer
  // be loaded from it. Loading the file again gives a fresh bundle.
  void Release();

 private:
  std::string name_;
  std::shared_ptr<BundleSource> files_;
  std::shared_ptr<Catalog> content_;
  bool released_ = false;
};

}  // namespace engine
