/*
 * Works out which folders to use from the runtime options, environment variables, the
 * user-dirs.dirs file and the password database. Each lookup tries its sources in a fixed order
 * and falls through when one is absent or unusable. Most of the defaults build on HomeFolder. Only
 * DataFolder creates what it returns. Nothing is cached, so a changed environment shows at the
 * next call.
 */
#include "engine/platform/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/EchoText.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Unset and empty variables count as absent.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
  auto value = Variable(name);
  if (!value || !std::filesystem::path(*value).is_absolute()) return std::nullopt;
  return std::filesystem::path(*value);
}

std::filesystem::path ConfigFolder() {
  if (auto config = AbsoluteVariable("XDG_CONFIG_HOME")) return *config;
  return DataPaths::HomeFolder() / ".config";
}

// Reads a line such as  XDG_PICTURES_DIR="$HOME/Pictures"  from user-dirs.dirs. The file
// allows only "$HOME/..." or an absolute path inside the quotes.
std::optional<std::filesystem::path> FromUserDirs(const std::filesystem::path& file, std::string_view variable) {
  // A missing file needs no check of its own: the first getline fails and the result is none.
  std::ifstream in(file);
  const std::string kKey = std::string(variable) + "=";
  std::string line;
  std::optional<std::filesystem::path> found;
  while (std::getline(in, line)) {
    const size_t start = line.find_first_not_of(" \t");
    // The key includes the '=', so a longer name that starts with the same letters does not match.
    // Comment lines starting with '#' fail here too.
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(start + kKey.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
    // The size check stops a lone quote from counting as both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    constexpr std::string_view kHome = "$HOME";
    // Requires the end or a '/' after $HOME, so "$HOMEPAGE/x" is not taken for the home folder.
    if (value.starts_with(kHome) && (value.size() == kHome.size() || value[kHome.size()] == '/')) {
      // `rest` still starts with '/', and appending an absolute path would replace the home
      // folder. relative_path() strips the slash, so "$HOME/Pictures" ends up below it.
      const std::string rest = value.substr(kHome.size());
      found = rest.empty() || rest == "/" ? DataPaths::HomeFolder()
                                          : DataPaths::HomeFolder() / std::filesystem::path(rest).relative_path();
    } else if (std::filesystem::path(value).is_absolute()) {
      found = std::filesystem::path(value);
    }
  }
  // The search does not stop at a match, so the last usable line for the variable wins.
  return found;
}

}  // namespace

std::filesystem::path DataPaths::HomeFolder() {
  // $HOME is used as it stands, even if relative.
  if (auto home = Variable("HOME")) return *home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  // getpwuid_r also returns 0 when the user has no entry, and then leaves `result` null. The
  // strings of the entry live in `buffer`, so the path is copied out before it goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
      result->pw_dir != nullptr) {
    return result->pw_dir;
  }
  std::error_code error;
  // The last resort. The error_code overload does not throw and gives an empty path on failure.
  return std::filesystem::temp_directory_path(error);
}

std::filesystem::path DataPaths::DataFolder() {
  std::filesystem::path folder;
  // TryCurrent allows this to be called with no runtime, in which case the environment decides.
  if (const Runtime* runtime = Runtime::TryCurrent(); runtime != nullptr && !runtime->Options().dataDir.empty()) {
    folder = runtime->Options().dataDir;
  } else if (auto fromVariable = Variable(kDataDirVariable)) {
    // This folder and the dataDir option are taken whole, without kGameFolderName appended, and
    // may be relative.
    folder = *fromVariable;
  } else if (auto xdg = AbsoluteVariable("XDG_DATA_HOME")) {
    folder = *xdg / kGameFolderName;
  } else {
    folder = HomeFolder() / ".local" / "share" / kGameFolderName;
  }
  std::error_code error;
  // An existing folder is not an error.
  std::filesystem::create_directories(folder, error);
  if (error) Log::Error(Str("Data folder ", EchoText::OfPath(folder), " cannot be created: ", error.message()));
  // Returned even when it could not be created, so callers must still handle failure to open files
  // in it.
  return folder;
}

namespace {

// A user folder: the variable when it holds an absolute path (set by a session that
// read user-dirs.dirs), else its line in user-dirs.dirs, else ~/`fallback`.
std::filesystem::path UserFolder(const char* variable, const char* fallback) {
  // `variable` serves twice: as the environment variable and as the key in user-dirs.dirs.
  if (auto fromVariable = AbsoluteVariable(variable)) return *fromVariable;
  if (auto fromUserDirs = FromUserDirs(ConfigFolder() / "user-dirs.dirs", variable)) return *fromUserDirs;
  return DataPaths::HomeFolder() / fallback;
}

}  // namespace

std::filesystem::path DataPaths::PicturesFolder() { return UserFolder("XDG_PICTURES_DIR", "Pictures"); }

std::filesystem::path DataPaths::MusicFolder() { return UserFolder("XDG_MUSIC_DIR", "Music"); }

}  // namespace engine
