#pragma once
// The one loader of the run. Created with the "Loading" scene and kept across every
// load: at start it loads the garage, writes the first-run defaults, records the native
// screen size and the device id, and sets the menu music's volume. Every later scene
// change goes through LoadLevel, which shows the loading panel with its progress bar.
//
// Scene data ("Loading"): put the loader on an object whose root also holds the canvas
// with the panel and the bar, since the whole root is kept across loads.
//   loadingBar   Slider 0..1, the progress bar
//   LoadingPanel the loading screen object, shown while a load runs
//   Audio        AudioSource with the menu music (looping, playing on start)
//   TextDisplay  Text, not used by the loader
//   VersionCode  Text showing "v " + the app's version
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
class MapBundle;
struct BundleLoad;
}  // namespace engine

namespace game {

class LoadingScript final : public engine::Component {
  ENGINE_COMPONENT(LoadingScript)

 public:
  static constexpr std::string_view kBundleExtension = ".orbisk";
  static constexpr const char* kGarageScene = "Garage";
  static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

  engine::Ref<engine::Slider> loadingBar;
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::AudioSource> Audio;
  engine::Ref<engine::Text> TextDisplay;
  engine::Ref<engine::Text> VersionCode;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, loadingBar);
    FIELD(v, LoadingPanel);
    FIELD(v, Audio);
    FIELD(v, TextDisplay);
    FIELD(v, VersionCode);
  }

  // A name holding ".orbisk" is a map bundle: the file "Maps/" + name in the data folder.
  static bool IsBundleName(std::string_view name);
  // Where the bundle file `name` ("chalosmap.orbisk") is looked for.
  static std::filesystem::path BundleFile(const std::string& name);

  // Starts replacing the current scene with `name`. Refused (false, nothing changes)
  // while another load runs, or when no such scene or bundle file exists. A load that
  // fails after it started hides the panel, shows a toast, leaves the current scene as
  // it was and raises loadFailed.
  bool LoadLevel(const std::string& name);
  bool IsLoading() const { return load_.IsRunning(); }
  // The menu music's volume: "MenuVol" held within 0..1.
  void UpdateVol();

  // The name of the load that failed after it had started.
  engine::Event<const std::string&> loadFailed;

  // "OK granted" or "Not granted" once the permission was asked (Android only).
  const std::string& permissionResult() const { return permissionResult_; }
  // The last map bundle loaded; its file data is already released.
  const std::shared_ptr<engine::MapBundle>& loadedMapBundle() const { return loadedMapBundle_; }

 protected:
  void Start() override;

 private:
  engine::Routine LoadSceneRoutine(std::string levelName);
  engine::Routine LoadMapBundleRoutine(std::string bundleName, std::shared_ptr<engine::BundleLoad> bundleLoad);
  void ShowProgress(float platformProgress);
  void HidePanel();
  void Fail(const std::string& name, std::string_view reason);

  engine::RoutineHandle load_;
  std::string loadingName_;
  std::string permissionResult_;
  std::shared_ptr<engine::MapBundle> loadedMapBundle_;
};

}  // namespace game
