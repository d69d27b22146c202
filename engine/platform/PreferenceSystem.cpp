#include "engine/platform/PreferenceSystem.h"

#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/platform/DataPaths.h"

namespace engine {
namespace {

std::filesystem::path StoreFile() {
  const Runtime* runtime = Runtime::TryCurrent();
  if (runtime == nullptr || runtime->Options().dataDir.empty()) {
    return DataPaths::DataFolder() / PreferenceStore::kFileName;
  }
  const std::filesystem::path folder = runtime->Options().dataDir;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder / PreferenceStore::kFileName;
}

}  // namespace

PreferenceSystem::PreferenceSystem() : store_(StoreFile()) {}

}  // namespace engine
