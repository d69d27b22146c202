#pragma once
// A place data files are read from: a folder (the source assets, the generated content)
// or the entries of a loaded map bundle. Paths are relative, with "/" separators.
#include <string>
#include <vector>

namespace engine {

class ContentSource {
 public:
  virtual ~ContentSource() = default;
  virtual bool Has(const std::string& relative) const = 0;
  // False with `error` when the file is missing or cannot be read.
  virtual bool Read(const std::string& relative, std::string& out, std::string& error) const = 0;
  // How messages name the file.
  virtual std::string Describe(const std::string& relative) const = 0;
  // Every file below `folder` ("scenes"), as relative paths, sorted.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

}  // namespace engine
