#include "engine/platform/PreferenceSystem.h"

#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/DeviceBridge.h"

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

PreferenceSystem::PreferenceSystem() : store_(StoreFile()) { ReportProblem(); }

void PreferenceSystem::Commit() {
  store_.Commit();
  ReportProblem();
}

void PreferenceSystem::ReportProblem() {
  const bool failing = !store_.Problem().empty();
  if (failing && !reported_) {
    DeviceBridge::Active().ShowToast("Progress cannot be saved: " + store_.Problem(), ToastLength::Long);
  }
  reported_ = failing;
}

}  // namespace engine
