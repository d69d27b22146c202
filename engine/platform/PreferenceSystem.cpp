/*
 * Opens the store in the data folder, commits it and toasts when saving starts to fail; reported_
 * holds back repeats until the problem has cleared, so a later one shows again.
 */
#include "engine/platform/PreferenceSystem.h"

#include "engine/platform/DataPaths.h"
#include "engine/platform/DeviceBridge.h"

namespace engine {

PreferenceSystem::PreferenceSystem() : store_(DataPaths::DataFolder() / PreferenceStore::kFileName) { ReportProblem(); }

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
