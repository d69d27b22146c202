/*
 * Finds each data folder from its environment variable, or else by climbing from the executable's
 * folder, and passes on those that are directories.
 */
#include "engine/assets/AssetRoots.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, the climb starts at the working directory instead.
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

// The first folder at or above the executable's for which `probe` names an existing entry.
std::filesystem::path Upwards(const std::filesystem::path& probe, const std::filesystem::path& result) {
  std::error_code ec;
  for (auto dir = ExecutableFolder(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / probe, ec)) return dir / result;
    // A root folder is its own parent, so without this test the loop would never end.
    if (dir == dir.parent_path()) break;
  }
  return {};
}

std::filesystem::path FromVariable(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset.
  return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path AssetRoots::SourceFolder() {
  // The variable's value is taken as it stands: a wrong path does not bring back the climb, and
  // Folders() just drops it.
  if (auto set = FromVariable(kAssetsVariable); !set.empty()) return set;
  return Upwards("assets/project.json", "assets");
}

std::filesystem::path AssetRoots::GeneratedFolder() {
  if (auto set = FromVariable(kGeneratedVariable); !set.empty()) return set;
  return Upwards("generated", "generated");
}

std::vector<std::filesystem::path> AssetRoots::Folders() {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (const auto& folder : {SourceFolder(), GeneratedFolder()}) {
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) out.push_back(folder);
  }
  return out;
}

}  // namespace engine
