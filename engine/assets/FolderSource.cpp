/*
 * Serves files below one root folder, going to the disk on each call and caching nothing.
 */
#include "engine/assets/FolderSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

bool FolderSource::Has(const std::string& relative) const {
  // With an error_code, a missing or unreachable path answers false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(folder_ / relative, ec);
}

bool FolderSource::Read(const std::string& relative, std::string& out, std::string& error) const {
  std::ifstream in(folder_ / relative, std::ios::binary);
  if (!in) {
    error = Describe(relative) + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  out = std::move(text).str();
  return true;
}

std::string FolderSource::Describe(const std::string& relative) const { return (folder_ / relative).string(); }

std::vector<std::string> FolderSource::List(const std::string& folder) const {
  std::vector<std::string> out;
  std::error_code ec;
  const auto base = folder_ / folder;
  if (!std::filesystem::is_directory(base, ec)) return out;
  // A step that fails ends the walk without a report; the list then holds what was found up to
  // there.
  for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Paths are relative to the root, not to `folder`, so an entry such as "scenes/Oval.json" can
    // be passed straight to Read.
    if (it->is_regular_file(ec)) out.push_back(std::filesystem::relative(it->path(), folder_, ec).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
