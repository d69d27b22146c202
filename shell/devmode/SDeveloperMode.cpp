/*
 * Opens the developer panel on activation and turns a typed name into a map load. The name passes
 * a character check, then a file check, and only then goes to the loader, which is reached through
 * the garage's GoToCity. Each refusal before that ends with a toast and a log line.
 */
#include "shell/devmode/SDeveloperMode.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceBridge.h"
#include "shell/flow/GoToCity.h"

namespace game {
namespace {

void Toast(const std::string& text) { engine::DeviceBridge::Active().ShowToast(text, engine::ToastLength::Short); }

}  // namespace

void SDeveloperMode::Awake() {
  OnMessage("Actived", [this] { Actived(); });
  OnMessage("LoadMapFromStorage", [this] { LoadMapFromStorage(); });
}

bool SDeveloperMode::IsAcceptableMapName(std::string_view name) {
  if (name.empty() || name.size() > kMaxMapNameLength) return false;
  // Plain ASCII ranges keep the result independent of the locale. "city_2" passes, while
  // "city.orbisk" fails on its dot, so the extension has to be left out.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

void SDeveloperMode::Actived() {
  Toast(kActivatedToast);
  if (DebugGamePanel) {
    engine::Instantiate(*DebugGamePanel, transform().Parent());
  } else {
    engine::Log::Warning("Developer mode: no developer panel template is set");
  }
  IsActive = true;
}

void SDeveloperMode::LoadMapFromStorage() {
  // A missing field gives an empty name, which the check below refuses.
  const std::string name = Fieldd ? Fieldd->text() : std::string();
  if (!IsAcceptableMapName(name)) {
    engine::Log::Warning(engine::Str("Developer mode: refused map name '", name, "'"));
    Toast("Map names use only letters, digits, _ and -");
    return;
  }
  const std::string file = name + std::string(LoadingScript::kBundleExtension);
  std::error_code error;
  // With the error code overload a path that cannot be examined counts as no file and does not
  // throw.
  if (!std::filesystem::is_regular_file(LoadingScript::BundleFile(file), error)) {
    engine::Log::Warning(engine::Str("Developer mode: there is no map file '", file, "' in Maps/"));
    Toast("No map " + name + " in Maps/");
    return;
  }
  const GoToCity* garage = engine::FindObjectOfType<GoToCity>();
  LoadingScript* loader = garage != nullptr ? garage->Loader() : nullptr;
  if (loader == nullptr) {
    engine::Log::Error("Developer mode: there is no loader in this run");
    return;
  }
  loader->LoadLevel(file);
}

}  // namespace game
