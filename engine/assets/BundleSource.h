#pragma once
// The files of a map bundle, held in memory once read and checked. A scene is read from
// it on a worker thread while the main thread may release it, hence the lock.
#include <map>
#include <mutex>
#include <string>

#include "engine/assets/ContentSource.h"

namespace engine {

class BundleSource final : public ContentSource {
 public:
  BundleSource(std::string bundleFile, std::map<std::string, std::string> files)
      : bundleFile_(std::move(bundleFile)), files_(std::move(files)) {}

  bool Has(const std::string& relative) const override;
  bool Read(const std::string& relative, std::string& out, std::string& error) const override;
  std::string Describe(const std::string& relative) const override { return bundleFile_ + ":" + relative; }
  std::vector<std::string> List(const std::string& folder) const override;
  // Frees the file data.
  void Release();

 private:
  mutable std::mutex mutex_;
  std::string bundleFile_;
  std::map<std::string, std::string> files_;
};

}  // namespace engine
