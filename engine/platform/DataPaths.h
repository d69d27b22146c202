#pragma once
// Where the game keeps files between runs, and where pictures for the user go.
#include <filesystem>
#include <string_view>

namespace engine {

class DataPaths {
 public:
  static constexpr std::string_view kGameFolderName = "openroad";
  static constexpr const char* kDataDirVariable = "GAME_DATA_DIR";

  // The persistent data folder, created if missing. First match wins: the current
  // runtime's RuntimeOptions::dataDir (the --data-dir option), $GAME_DATA_DIR,
  // $XDG_DATA_HOME/openroad, ~/.local/share/openroad. Relative XDG paths are ignored, as
  // the XDG rules ask.
  static std::filesystem::path DataFolder();

  // The user's pictures and music folders: $XDG_PICTURES_DIR / $XDG_MUSIC_DIR when set to
  // an absolute path, else that entry of user-dirs.dirs in $XDG_CONFIG_HOME (or ~/.config)
  // when the file names one, else ~/Pictures / ~/Music. Not created here.
  static std::filesystem::path PicturesFolder();
  static std::filesystem::path MusicFolder();

  static std::filesystem::path HomeFolder();
};

}  // namespace engine
