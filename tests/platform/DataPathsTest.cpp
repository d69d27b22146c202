/*
 * Checks which folders DataPaths picks for data, pictures and music from the environment, the
 * user-dirs.dirs file and the option held by a Runtime. The fixture clears the variables involved
 * and points HOME into a temporary folder, so the machine's own settings cannot leak in and most
 * expected paths are relative to that root. Two tests walk a table inside a single fixture, so a
 * pass has to undo what the one before it left in the environment or on disk.
 */
#include "engine/platform/DataPaths.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/Runtime.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Puts back every variable it touched.
class DataPathsTest : public testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"HOME",          "XDG_DATA_HOME",   "XDG_CONFIG_HOME",
                                                  "GAME_DATA_DIR", "XDG_PICTURES_DIR", "XDG_MUSIC_DIR"};

  // Saves a variable before unsetting it, with nullopt for "was not set", which is different from
  // "set to an empty text". HOME is replaced last, once its real value has been saved.
  DataPathsTest() {
    for (const char* name : kVariables) {
      const char* value = getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    setenv("HOME", (root_ / "home").c_str(), 1);
  }
  // An unset variable has to be unset again, not set to "", because code may treat the two
  // differently.
  ~DataPathsTest() override {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }
  static void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

  TempFolder root_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// One row of inputs for the data folder. Null leaves a variable unset, while "" sets it to an
// empty text.
struct DataFolderCase {
  const char* what;
  const char* override;  // relative to the test root; null for none
  const char* gameDataDir;
  const char* xdgDataHome;  // a leading '/' means "under the test root"; else used as is
  const char* expected;     // relative to the test root
};

const DataFolderCase kDataFolderCases[] = {
    {"default under HOME", nullptr, nullptr, nullptr, "home/.local/share/openroad"},
    {"XDG_DATA_HOME", nullptr, nullptr, "/xdg", "xdg/openroad"},
    {"relative XDG_DATA_HOME is ignored", nullptr, nullptr, "relative/xdg", "home/.local/share/openroad"},
    {"empty XDG_DATA_HOME is ignored", nullptr, nullptr, "", "home/.local/share/openroad"},
    {"GAME_DATA_DIR beats XDG", nullptr, "env-data", "/xdg", "env-data"},
    {"empty GAME_DATA_DIR is ignored", nullptr, "", "/xdg", "xdg/openroad"},
    {"option beats everything", "option-data", "env-data", "/xdg", "option-data"},
};

TEST_F(DataPathsTest, DataFolderResolution) {
  for (const auto& c : kDataFolderCases) {
    // Declared inside the loop so that the runtime, and its option with it, ends before the next
    // case. It stays empty when the case has no option.
    SCOPED_TRACE(c.what);
    // The option reaches the folder through the runtime it was given to.
    std::optional<Runtime> run;
    if (c.override) run.emplace(RuntimeOptions{true, (root_ / c.override).string()});
    if (c.gameDataDir) {
      // An empty text is passed on as it is. Joined to the root it would name the root folder and
      // no longer test the empty value.
      Set("GAME_DATA_DIR", *c.gameDataDir ? (root_ / c.gameDataDir).string() : "");
    } else {
      // The cases share one environment, so a value from the case before would otherwise still be
      // set.
      unsetenv("GAME_DATA_DIR");
    }
    if (c.xdgDataHome) {
      // Added as text because joining paths with / lets an absolute right side replace the left
      // one. With "/xdg" the variable becomes the root followed by /xdg, and "relative/xdg" goes
      // in unchanged.
      Set("XDG_DATA_HOME", c.xdgDataHome[0] == '/' ? (root_.Path().string() + c.xdgDataHome) : c.xdgDataHome);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    const fs::path folder = DataPaths::DataFolder();
    EXPECT_EQ(folder, root_ / c.expected);
    EXPECT_TRUE(fs::is_directory(folder)) << "created on demand";
  }
}

// The first runtime is destroyed at the inner brace. The second is given no option, so the folder
// must fall back to the default under HOME.
TEST_F(DataPathsTest, TheOptionEndsWithItsRuntime) {
  {
    Runtime first(RuntimeOptions{true, (root_ / "option").string()});
    EXPECT_EQ(DataPaths::DataFolder(), root_ / "option");
  }
  Runtime second;
  EXPECT_EQ(DataPaths::DataFolder(), root_ / "home/.local/share/openroad");
}

struct PicturesCase {
  const char* what;
  const char* userDirs;  // contents of user-dirs.dirs; null for no file
  const char* expected;  // relative to the test root, or absolute
};

// Texts that cannot be used fall back to home/Pictures. In the last row both lines are valid and
// the later one decides, giving home/Second.
const PicturesCase kPicturesCases[] = {
    {"no user-dirs file", nullptr, "home/Pictures"},
    {"$HOME form", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "home/Bilder"},
    {"absolute form", "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
    {"comment only", "# XDG_PICTURES_DIR=\"$HOME/Nope\"\n", "home/Pictures"},
    {"unquoted value ignored", "XDG_PICTURES_DIR=$HOME/Nope\n", "home/Pictures"},
    {"relative value ignored", "XDG_PICTURES_DIR=\"Nope\"\n", "home/Pictures"},
    {"$HOMEX is not $HOME", "XDG_PICTURES_DIR=\"$HOMEX/Nope\"\n", "home/Pictures"},
    {"last line wins", "XDG_PICTURES_DIR=\"$HOME/First\"\nXDG_PICTURES_DIR=\"$HOME/Second\"\n", "home/Second"},
};

TEST_F(DataPathsTest, PicturesFolderResolution) {
  // The first pass leaves its last file in home/.config, naming home/Second. In the second pass a
  // reader that ignored XDG_CONFIG_HOME would find that file and fail the first case, which
  // expects home/Pictures.
  for (const bool customConfig : {false, true}) {
    const fs::path config = customConfig ? root_ / "config" : root_ / "home/.config";
    if (customConfig) Set("XDG_CONFIG_HOME", config.string());
    for (const auto& c : kPicturesCases) {
      SCOPED_TRACE(std::string(c.what) + (customConfig ? " (XDG_CONFIG_HOME)" : ""));
      // Removing a file that does not exist is no error, so this also works before the folder has
      // been created.
      fs::remove(config / "user-dirs.dirs");
      if (c.userDirs) {
        fs::create_directories(config);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // PicturesFolder reads it.
        std::ofstream(config / "user-dirs.dirs") << c.userDirs;
      }
      const fs::path expected = c.expected[0] == '/' ? fs::path(c.expected) : root_ / c.expected;
      EXPECT_EQ(DataPaths::PicturesFolder(), expected);
    }
  }
}

// The music folder follows the same rules under its own name, and a session's variable
// comes before the file.
TEST_F(DataPathsTest, MusicFolderResolution) {
  EXPECT_EQ(DataPaths::MusicFolder(), root_ / "home/Music");
  fs::create_directories(root_ / "home/.config");
  std::ofstream(root_ / "home/.config/user-dirs.dirs")
      << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n";
  EXPECT_EQ(DataPaths::MusicFolder(), root_ / "home/Musik");
  // Both entries stand in the same file, so this shows that one lookup does not pick up the
  // other's line.
  EXPECT_EQ(DataPaths::PicturesFolder(), root_ / "home/Bilder");
  Set("XDG_MUSIC_DIR", (root_ / "session-music").string());
  EXPECT_EQ(DataPaths::MusicFolder(), root_ / "session-music");
  // A relative variable is skipped, and the search goes on to the file's home/Musik instead of
  // dropping straight to home/Music.
  Set("XDG_MUSIC_DIR", "relative");
  EXPECT_EQ(DataPaths::MusicFolder(), root_ / "home/Musik");
}

}  // namespace
}  // namespace engine
