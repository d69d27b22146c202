/*
 * Carries out scene changes one at a time and survives them. LoadLevel checks the name, resets
 * time, announces the load and starts one of two coroutines: one for a built-in scene, one that
 * first reads a map bundle and then loads its scene. Both drive the panel while they wait and end
 * in HidePanel or Fail. A refusal before the start is told by the return value, a later failure by
 * loadFailed.
 */
#include "shell/flow/LoadingScript.h"

#include <algorithm>
#include <system_error>

#include "engine/assets/MapBundle.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/render/Screen.h"
#include "shell/flow/FlowEvents.h"
#include "shell/save/DATA.h"
#include "shell/save/FirstRunDefaults.h"
#include "shell/save/SavedKeys.h"

namespace game {
namespace {

// The platform reports at most 0.9 until the scene activates, so the bar is full by then.
constexpr float kLoadedProgress = 0.9f;
constexpr float kPhysicsStep = 0.02f;  // s at time scale 1

engine::SceneManager& Scenes() { return engine::Runtime::Current().Scenes(); }

// The reason goes to the log only; the player's toast just names the level.
void Refuse(const std::string& name, std::string_view reason) {
  engine::Log::Error(engine::Str("Loader: '", name, "' cannot be loaded: ", reason));
  engine::DeviceBridge::Active().ShowToast("Could not load " + name, engine::ToastLength::Short);
}

}  // namespace

bool LoadingScript::IsBundleName(std::string_view name) { return name.find(kBundleExtension) != std::string_view::npos; }

std::filesystem::path LoadingScript::BundleFile(const std::string& name) {
  return engine::DataPaths::DataFolder() / engine::MapBundle::kMapsFolder / name;
}

void LoadingScript::Start() {
  engine::DeviceBridge& bridge = engine::DeviceBridge::Active();
  if (bridge.Kind() == engine::PlatformKind::Android) {
    // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
    // before use.
    const engine::Ref<LoadingScript> self(this);
    bridge.RequestPermission(kStoragePermission, [self](bool granted) {
      if (self) self->permissionResult_ = granted ? "OK granted" : "Not granted";
    });
  }
  // Without this the garage load would remove the loader together with its scene, while its own
  // coroutine is still running.
  engine::DontDestroyOnLoad(gameObject());
  if (VersionCode) VersionCode->SetText("v " + bridge.AppVersion());
  // The load only starts here; the garage's objects start in a later frame, after the
  // defaults below are in the store.
  LoadLevel(kGarageScene);
  FirstRunDefaults::WriteIfFirstRun();
  FirstRunDefaults::RecordScreenIfFirstRun(engine::Screen::Width(), engine::Screen::Height());
  DATA::SetString(SavedKeys::kChatUserId, DATA::FUAD());
  // Reads the store, so it has to follow the first-run defaults.
  UpdateVol();
}

void LoadingScript::UpdateVol() {
  if (Audio) Audio->SetVolume(std::clamp(DATA::GetFloat(SavedKeys::kMenuVol), 0.f, 1.f));
}

bool LoadingScript::LoadLevel(const std::string& name) {
  if (IsLoading()) {
    engine::Log::Warning(engine::Str("Loader: '", name, "' ignored while '", loadingName_, "' is loading"));
    return false;
  }
  std::shared_ptr<engine::BundleLoad> bundleLoad;
  if (IsBundleName(name)) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(BundleFile(name), error)) {
      Refuse(name, "there is no such file in " + std::string(engine::MapBundle::kMapsFolder) + "/");
      return false;
    }
    bundleLoad = engine::MapBundle::LoadFromMapsAsync(name);
    // A bundle load can fail at once. Caught here it is a plain refusal: false is returned and
    // loadFailed is not raised.
    if (bundleLoad->isDone && !bundleLoad->bundle) {
      Refuse(name, bundleLoad->error);
      return false;
    }
  } else if (!Scenes().Exists(name)) {
    Refuse(name, "there is no such scene");
    return false;
  }
  engine::Time::SetTimeScale(1.f);
  engine::Time::SetFixedDeltaTime(kPhysicsStep * engine::Time::TimeScale());
  // Subscribers run before the new routine starts, so IsLoading() does not yet report this load to
  // them.
  engine::Runtime::Current().GetSystem<FlowEvents>().levelLoading.Invoke(name);
  loadingName_ = name;
  load_ = StartCoroutine(bundleLoad ? LoadMapBundleRoutine(name, std::move(bundleLoad)) : LoadSceneRoutine(name));
  return true;
}

// The name is taken by value because the coroutine outlives the LoadLevel call; a reference could
// dangle after the first wait.
engine::Routine LoadingScript::LoadSceneRoutine(std::string levelName) {
  const auto load = Scenes().LoadSceneAsync(levelName);
  if (!load) {
    Fail(levelName, "there is no such scene");
    co_return;
  }
  while (!load->isDone) {
    ShowProgress(load->progress);
    co_await engine::NextFrame();
  }
  // A failed load also ends the loop above, so isDone alone does not mean success.
  if (load->failed) {
    Fail(levelName, load->error);
    co_return;
  }
  HidePanel();
}

engine::Routine LoadingScript::LoadMapBundleRoutine(std::string bundleName,
                                                    std::shared_ptr<engine::BundleLoad> bundleLoad) {
  while (!bundleLoad->isDone) {
    ShowProgress(bundleLoad->progress);
    co_await engine::NextFrame();
  }
  const std::shared_ptr<engine::MapBundle> bundle = bundleLoad->bundle;
  if (!bundle) {
    Fail(bundleName, bundleLoad->error);
    co_return;
  }
  const auto sceneLoad = Scenes().LoadSceneAsync(bundle->Name());
  while (sceneLoad && !sceneLoad->isDone) {
    // The bar followed the reading of the bundle; during this second stage only the panel is kept
    // up and the bar is left where it was.
    if (LoadingPanel) LoadingPanel->SetActive(true);
    co_await engine::NextFrame();
  }
  // The bundle's files are no longer needed either way; what was built from them stays.
  bundle->Release();
  if (!sceneLoad || sceneLoad->failed) {
    Fail(bundleName, sceneLoad ? sceneLoad->error : "the bundle's scene cannot be found");
    co_return;
  }
  // Set only on success, so after a failure the previous bundle is still the one reported.
  loadedMapBundle_ = bundle;
  HidePanel();
}

void LoadingScript::ShowProgress(float platformProgress) {
  if (LoadingPanel) LoadingPanel->SetActive(true);
  // A platform progress of 0.45 gives 0.45 / 0.9 = 0.5, half a bar; 1.0 would give 1.11 and is
  // held at 1.
  if (loadingBar) loadingBar->SetValue(std::clamp(platformProgress / kLoadedProgress, 0.f, 1.f));
}

void LoadingScript::HidePanel() {
  if (LoadingPanel) LoadingPanel->SetActive(false);
}

void LoadingScript::Fail(const std::string& name, std::string_view reason) {
  HidePanel();
  Refuse(name, reason);
  // Raised last, with the panel already hidden, and from inside the load's own routine, before
  // that has ended.
  loadFailed.Invoke(name);
}

}  // namespace game
