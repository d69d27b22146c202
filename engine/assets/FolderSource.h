/*
 * Implements the content source interface over a root path given at construction; between calls it
 * holds no open file and no file content.
 */
#pragma once
// Data files in a folder on disk.
#include <filesystem>

#include "engine/assets/ContentSource.h"

namespace engine {

class FolderSource final : public ContentSource {
 public:
  explicit FolderSource(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // The reference is valid only as long as this source lives.
  const std::filesystem::path& Folder() const { return folder_; }

  bool Has(const std::string& relative) const override;
  bool Read(const std::string& relative, std::string& out, std::string& error) const override;
  std::string Describe(const std::string& relative) const override;
  std::vector<std::string> List(const std::string& folder) const override;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
