/*
 * Serves files from a sorted map, taking the lock for each lookup, listing and release.
 */
#include "engine/assets/BundleSource.h"

namespace engine {

bool BundleSource::Has(const std::string& relative) const {
  const std::lock_guard lock(mutex_);
  return files_.count(relative) != 0;
}

bool BundleSource::Read(const std::string& relative, std::string& out, std::string& error) const {
  const std::lock_guard lock(mutex_);
  const auto it = files_.find(relative);
  if (it == files_.end()) {
    error = Describe(relative) + ": not in the bundle";
    return false;
  }
  // Copied while locked, so the caller's text outlives a Release().
  out = it->second;
  return true;
}

std::vector<std::string> BundleSource::List(const std::string& folder) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  const std::string prefix = folder + "/";
  // Names with the prefix form one sorted run, subfolders included: "maps/" finds "maps/a/b.json"
  // and stops before "maps2/c.json".
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
       ++it) {
    out.push_back(it->first);
  }
  return out;
}

void BundleSource::Release() {
  const std::lock_guard lock(mutex_);
  files_.clear();
}

}  // namespace engine
